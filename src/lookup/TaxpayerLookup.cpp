#include "lookup/TaxpayerLookup.h"

#include "base/Utils.h"
#include "lookup/LookupAlerts.h"
#include "lookup/http/UrlEncoding.h"

namespace velmora {

bool hasSuccessStatus(const nlohmann::json& answer) {
    if (!answer.is_object())
        return false;
    auto it = answer.find("status_code");
    // A JSON boolean is not a number here, and neither is the text "1".
    return it != answer.end() && it->is_number() && it->get<double>() == 1.0;
}

namespace {

// On the network thread: the answer as the record to store, or null when it is none.
nlohmann::json finishedRecord(nlohmann::json answer) {
    if (!hasSuccessStatus(answer))
        return nullptr;
    TaxpayerRecord record = cleanRecord(answer);
    if (record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).size() >
        TaxpayerLookup::kMaxRecordBytes)
        return nullptr;
    return record;
}

} // namespace

TaxpayerLookup::TaxpayerLookup(LookupContext context, std::string lookupServiceBase)
    : context_(std::move(context)), lookupServiceBase_(std::move(lookupServiceBase)) {}

bool TaxpayerLookup::search(const std::string& gstin, const std::string& screen,
                            OnFound onFound) const {
    if (!context_.reachable()) {
        Utils(context_.ui, context_.mainQueue)
            .showAlert(kNoInternetTitle, kCheckConnectionMessage, screen);
        return false;
    }
    context_.ui.showLoader();
    auto showInvalid = [&ui = context_.ui, &queue = context_.mainQueue, screen] {
        Utils(ui, queue).showAlert(kInvalidGstinTitle, kInvalidGstinMessage, screen);
    };
    // The GSTIN is typed text: encoded as one query value it can add no parameter of its own.
    std::string url =
        lookupServiceBase_ + "/wisdom/rest/searchGstin?gstin=" + percentEncodeComponent(gstin);
    // Queued once more, so that the outcome is handled after the loader has been dismissed.
    context_.network.getJson(
        url, {},
        [&queue = context_.mainQueue, onFound = std::move(onFound),
         showInvalid](const nlohmann::json& value) {
            if (hasSuccessStatus(value))
                queue.post([onFound, value] { onFound(value); });
            else
                queue.post(showInvalid);
        },
        [&queue = context_.mainQueue, console = context_.console,
         showInvalid](const NetworkError& error) {
            reportError(console, error.description);
            queue.post(showInvalid);
        },
        finishedRecord);
    return true;
}

} // namespace velmora
