#include "lookup/TaxpayerLookup.h"
#include "base/Translatable.h"

#include "base/BuildSettings.h"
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

TaxpayerLookup::TaxpayerLookup(LookupContext context, std::string lookupServiceBase,
                               PortalSearch portal)
    : context_(std::move(context)), lookupServiceBase_(std::move(lookupServiceBase)),
      portal_(std::move(portal)) {}

bool TaxpayerLookup::lookup(const std::string& gstin, OnResult onResult, CancelToken cancel) const {
    // A placeholder host would fail with a name error after a DNS round trip, and the person
    // would blame the GSTIN or the network; neither is at fault.
    if (BuildSettings::isPlaceholder(lookupServiceBase_)) {
        onResult({LookupOutcome::NotSetUp, {}, {}});
        return false;
    }
    if (!context_.reachable()) {
        onResult({LookupOutcome::NoNetwork, {}, {}});
        return false;
    }
    context_.ui.showCancellableLoader([cancel, &ui = context_.ui]() mutable {
        cancel.cancel();
        ui.hideLoader();
    });
    // The GSTIN is typed text: encoded as one query value it can add no parameter of its own.
    std::string url =
        lookupServiceBase_ + "/wisdom/rest/searchGstin?gstin=" + percentEncodeComponent(gstin);
    // Queued once more, so that the outcome is handled after the loader has been dismissed; the
    // token is asked again there, as Cancel may come between the two.
    auto deliver = [&queue = context_.mainQueue, onResult = std::move(onResult),
                    cancel](LookupResult result) {
        queue.post([onResult, cancel, result = std::move(result)] {
            if (!cancel.cancelled())
                onResult(result);
        });
    };
    context_.network.getJson(
        url, {},
        [deliver](const nlohmann::json& value) {
            // finishedRecord leaves null for an answer that is no record.
            if (!value.is_null())
                deliver({LookupOutcome::Found, value, {}});
            else
                deliver({LookupOutcome::NotFound, {}, {}});
        },
        [deliver](const NetworkError& error) {
            deliver({LookupOutcome::RequestFailed, {}, error.description});
        },
        finishedRecord, cancel);
    return true;
}

bool TaxpayerLookup::search(const std::string& gstin, const std::string& screen,
                            OnFound onFound) const {
    return lookup(gstin, [context = context_, portal = portal_, screen,
                          onFound = std::move(onFound)](const LookupResult& result) {
        if (result.outcome == LookupOutcome::Found)
            onFound(result.answer);
        else
            showFailure(context, portal, result, screen);
    });
}

void TaxpayerLookup::showFailure(const LookupContext& context, const PortalSearch& portal,
                                 const LookupResult& result, const std::string& screen) {
    Utils utils(context.ui, context.mainQueue);
    switch (result.outcome) {
    case LookupOutcome::Found:
        return;
    case LookupOutcome::NotFound:
        utils.showAlert(kInvalidGstinTitle, kInvalidGstinMessage, screen);
        return;
    case LookupOutcome::RequestFailed:
        reportError(context.console, result.error);
        utils.showAlert(kLookupFailedTitle, kLookupFailedMessage, screen);
        return;
    case LookupOutcome::NoNetwork:
        utils.showAlert(kNoInternetTitle, kCheckConnectionMessage, screen);
        return;
    case LookupOutcome::NotSetUp: {
        std::vector<AlertAction> actions;
        if (portal.open)
            actions.push_back({kSearchOnPortalAction, AlertAction::Style::Default,
                               [portal] { portal.open(portal.address); }});
        actions.push_back({VELMORA_TEXT("Lookup", "OK"), AlertAction::Style::Cancel, {}});
        context.ui.presentAlert(kNotSetUpTitle, kNotSetUpMessage, std::move(actions), screen);
        return;
    }
    }
}

} // namespace velmora
