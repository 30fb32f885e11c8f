#include "lookup/FilingHistory.h"

#include "lookup/LookupAlerts.h"
#include "lookup/TaxpayerLookup.h"
#include "lookup/http/UrlEncoding.h"

namespace velmora {

namespace {

void appendEntries(FilingScreen& screen, const nlohmann::json& list) {
    if (list.is_array())
        screen.fillArray.insert(screen.fillArray.end(), list.begin(), list.end());
}

} // namespace

FilingHistory::FilingHistory(const NetworkManager& network, MainQueue& mainQueue, PlatformUi& ui,
                             ReachabilityCheck reachable, ConsoleLog console,
                             std::string lookupServiceBase, std::string overviewServiceBase)
    : network_(network), mainQueue_(mainQueue), ui_(ui), reachable_(std::move(reachable)),
      console_(std::move(console)), lookupServiceBase_(std::move(lookupServiceBase)),
      overviewServiceBase_(std::move(overviewServiceBase)) {}

void FilingHistory::fetch(const std::string& gstin, std::weak_ptr<FilingScreen> screen) const {
    if (!reachable_()) {
        if (auto target = screen.lock())
            showOkAlert(ui_, kNoInternetTitle, kCheckConnectionMessage, target->presenterName());
        return;
    }
    ui_.showLoader();
    std::string url =
        lookupServiceBase_ + "/wisdom/rest/searchFiling?gstin=" + percentEncodeComponent(gstin);
    network_.getJson(
        url, {},
        [&queue = mainQueue_, &ui = ui_, screen](const nlohmann::json& value) {
            if (!hasSuccessStatus(value)) {
                queue.post([&ui, screen] {
                    if (!screen.expired())
                        showWindowAlert(ui, kInvalidGstinOrUidMessage);
                });
                return;
            }
            auto data = value.find("data");
            if (data == value.end() || !data->is_object())
                return;
            queue.post([screen, list = data->value("EFiledlist", nlohmann::json())] {
                if (auto target = screen.lock()) {
                    appendEntries(*target, list);
                    target->isFirstCall = true;
                    target->reloadRows();
                }
            });
        },
        [this, gstin, screen](const NetworkError& error) {
            console_(errorLine(error));
            mainQueue_.post([this, gstin, screen] {
                if (!screen.expired())
                    fetchOverview(gstin, screen);
            });
        });
}

void FilingHistory::fetchOverview(const std::string& gstin,
                                  std::weak_ptr<FilingScreen> screen) const {
    ui_.showLoader();
    // The GSTIN is the last path segment; encoded, it cannot add a segment or a query.
    std::string url = overviewServiceBase_ + "/apps/gst-verification/gstin-overview/" +
                      percentEncodeComponent(gstin);
    network_.getJson(
        url, {},
        [&queue = mainQueue_, &ui = ui_, screen](const nlohmann::json& value) {
            if (!value.is_object() || value.empty()) {
                queue.post([&ui, screen] {
                    if (!screen.expired())
                        showWindowAlert(ui, kInvalidGstinOrUidMessage);
                });
                return;
            }
            queue.post([screen, list = value.value("filings", nlohmann::json())] {
                if (auto target = screen.lock()) {
                    appendEntries(*target, list);
                    // These are overview entries, also when an earlier empty answer of the
                    // lookup service had set the flag: read as service entries, every row
                    // would come out blank.
                    target->isFirstCall = false;
                    target->reloadRows();
                }
            });
        },
        [console = console_](const NetworkError& error) { console(errorLine(error)); });
}

} // namespace velmora
