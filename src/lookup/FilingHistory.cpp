/*
 * Loads the filings of one GSTIN into a screen, from the lookup service first and from the
 * overview service when the first is not set up or its request fails. Answers arrive in network
 * callbacks, which post their screen updates to the main queue. The screen is held weakly
 * throughout, so closing it turns pending work into nothing. Both services fill the same
 * fillArray, and isFirstCall records which one's entry format the rows have.
 */
#include "lookup/FilingHistory.h"

#include "base/BuildSettings.h"
#include "base/Utils.h"
#include "lookup/LookupAlerts.h"
#include "lookup/TaxpayerLookup.h"
#include "lookup/http/UrlEncoding.h"

namespace velmora {

namespace {

// Adds to the rows already present without clearing them. A list missing from the answer arrives
// here as JSON null and adds nothing.
void appendEntries(FilingScreen& screen, const nlohmann::json& list) {
    if (list.is_array())
        screen.fillArray.insert(screen.fillArray.end(), list.begin(), list.end());
}

// Queues the window alert "Invalid GSTIN / UID", unless the screen has gone meanwhile.
void queueInvalidGstinOrUid(const LookupContext& context, std::weak_ptr<FilingScreen> screen) {
    // Captures the ui and queue objects themselves, since the context reference may point into a
    // callback that is gone by the time this runs.
    context.mainQueue.post([&ui = context.ui, &queue = context.mainQueue, screen] {
        if (!screen.expired())
            Utils(ui, queue).showWindowAlert(kInvalidGstinOrUidMessage);
    });
}

// Tells the screen, on the main queue, that no list will come.
void queueFailure(const LookupContext& context, std::weak_ptr<FilingScreen> screen,
                  FilingFailure why) {
    context.mainQueue.post([screen, why] {
        // The lock keeps the screen alive until loadFailed returns.
        if (auto target = screen.lock())
            target->loadFailed(why);
    });
}

void fetchOverview(const LookupContext& context, const std::string& overviewServiceBase,
                   const std::string& gstin, std::weak_ptr<FilingScreen> screen) {
    // Checked before the loader is shown. After a failed lookup request this also means that there
    // is no second service to try, hence Unreachable.
    if (BuildSettings::isPlaceholder(overviewServiceBase)) {
        queueFailure(context, screen, FilingFailure::Unreachable);
        return;
    }
    context.ui.showLoader();
    // The GSTIN is the last path segment; encoded, it cannot add a segment or a query.
    std::string url = overviewServiceBase + "/apps/gst-verification/gstin-overview/" +
                      percentEncodeComponent(gstin);
    context.network.getJson(
        url, {},
        [context, screen](const nlohmann::json& value) {
            // An empty object counts as an unknown number. The object check also protects the
            // value() call below, which throws on other JSON types.
            if (!value.is_object() || value.empty()) {
                queueInvalidGstinOrUid(context, screen);
                return;
            }
            // The list is copied into the posted work, because `value` is a reference meant for
            // this callback.
            context.mainQueue.post([screen, list = value.value("filings", nlohmann::json())] {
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
        [context, screen](const NetworkError& error) {
            reportError(context.console, error.description);
            queueFailure(context, screen, FilingFailure::Unreachable);
        });
}

} // namespace

FilingHistory::FilingHistory(LookupContext context, std::string lookupServiceBase,
                             std::string overviewServiceBase)
    : context_(std::move(context)), lookupServiceBase_(std::move(lookupServiceBase)),
      overviewServiceBase_(std::move(overviewServiceBase)) {}

// Settles what can be known without a request first: no network, then services that are not set
// up. The remaining case asks the lookup service.
void FilingHistory::fetch(const std::string& gstin, std::weak_ptr<FilingScreen> screen) const {
    if (!context_.reachable()) {
        if (auto target = screen.lock())
            Utils(context_.ui, context_.mainQueue)
                .showAlert(kNoInternetTitle, kCheckConnectionMessage, target->presenterName());
        queueFailure(context_, screen, FilingFailure::NoNetwork);
        return;
    }
    // A placeholder host would fail only after a DNS round trip.
    if (BuildSettings::isPlaceholder(lookupServiceBase_)) {
        // With neither service set up the screen hears NotSetUp; with just the overview service,
        // that one is asked directly.
        if (BuildSettings::isPlaceholder(overviewServiceBase_))
            queueFailure(context_, screen, FilingFailure::NotSetUp);
        else
            fetchOverview(context_, overviewServiceBase_, gstin, screen);
        return;
    }
    context_.ui.showLoader();
    std::string url =
        lookupServiceBase_ + "/wisdom/rest/searchFiling?gstin=" + percentEncodeComponent(gstin);
    // The callbacks carry copies of the context, the overview address and the GSTIN, so they do
    // not depend on this FilingHistory still existing when the answer comes.
    context_.network.getJson(
        url, {},
        [context = context_, screen](const nlohmann::json& value) {
            // An answer without success status is final: it brings the alert and does not fall
            // back to the overview service, which is kept for failed requests.
            if (!hasSuccessStatus(value)) {
                queueInvalidGstinOrUid(context, screen);
                return;
            }
            auto data = value.find("data");
            if (data == value.end() || !data->is_object())
                return;
            context.mainQueue.post([screen, list = data->value("EFiledlist", nlohmann::json())] {
                if (auto target = screen.lock()) {
                    appendEntries(*target, list);
                    // Set together with the rows and before the reload, so that they are read as
                    // lookup service entries.
                    target->isFirstCall = true;
                    target->reloadRows();
                }
            });
        },
        [context = context_, overviewBase = overviewServiceBase_, gstin,
         screen](const NetworkError& error) {
            reportError(context.console, error.description);
            // The fallback starts from the main queue, where a screen that has closed meanwhile
            // saves the second request.
            context.mainQueue.post([context, overviewBase, gstin, screen] {
                if (!screen.expired())
                    fetchOverview(context, overviewBase, gstin, screen);
            });
        });
}

} // namespace velmora
