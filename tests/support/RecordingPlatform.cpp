/*
 * Each platform call is written to `calls`, and its arguments are kept in lists or counters that a
 * test inspects. Questions are answered from fields the test sets beforehand. Alert and loader
 * actions run only when the test triggers them through tapAlertAction or cancelLoader.
 */
#include "support/RecordingPlatform.h"

namespace velmora {

bool RecordingPlatformUi::tapAlertAction(const std::string& title) {
    if (alerts.empty())
        return false;
    // The alert leaves the list before its handler runs, since the handler may present another one
    // and so change `alerts`. If it presents B, B is then the newest alert.
    Alert alert = std::move(alerts.back());
    alerts.pop_back();
    for (auto& action : alert.actions) {
        if (action.title == title) {
            calls.push_back("tapAlertAction:" + title);
            if (action.handler)
                action.handler();
            return true;
        }
    }
    // With no matching title the alert goes back to the end, and nothing is added to `calls`.
    alerts.push_back(std::move(alert));
    return false;
}

void RecordingPlatformUi::presentAlert(const std::string& title, const std::string& message,
                                       std::vector<AlertAction> actions,
                                       const std::string& presenter) {
    calls.push_back("presentAlert:" + title);
    alerts.push_back({title, message, std::move(actions), presenter});
}

void RecordingPlatformUi::presentShareSheet(std::vector<ShareItem> items,
                                            const std::string& presenter,
                                            std::optional<ShareAnchor> anchor,
                                            std::function<void()> completion) {
    calls.push_back("presentShareSheet");
    // The completion is only stored; a test that wants the sheet finished calls it from `shares`.
    shares.push_back({std::move(items), presenter, std::move(anchor), std::move(completion)});
}

bool RecordingPlatformUi::canOpenExternal(const std::string& address) {
    calls.push_back("canOpenExternal:" + address);
    return canOpenExternalAnswer;
}

void RecordingPlatformUi::openExternal(const std::string& address,
                                       std::function<void(bool)> completion) {
    calls.push_back("openExternal:" + address);
    opened.push_back(address);
    // Runs before openExternal returns, so callers meet their completion synchronously here.
    if (completion)
        completion(openExternalOutcome);
}

void RecordingPlatformUi::requestStoreReview() {
    calls.push_back("requestStoreReview");
    ++storeReviews;
}

bool RecordingPlatformUi::canSendMail() {
    calls.push_back("canSendMail");
    return canSendMailAnswer;
}

void RecordingPlatformUi::impact(ImpactStyle style) {
    calls.push_back(style == ImpactStyle::Light ? "impact:light" : "impact:medium");
    impacts.push_back(style);
}

void RecordingPlatformUi::playSystemSound(int soundId) {
    calls.push_back("playSystemSound:" + std::to_string(soundId));
    sounds.push_back(soundId);
}

void RecordingPlatformUi::showLoader() {
    calls.push_back("showLoader");
    ++loaderShows;
    loaderVisible = true;
    // A plain loader drops the cancel action of an earlier cancellable one.
    loaderCancel = nullptr;
}

void RecordingPlatformUi::hideLoader() {
    calls.push_back("hideLoader");
    ++loaderHides;
    loaderVisible = false;
    loaderCancel = nullptr;
}

void RecordingPlatformUi::showCancellableLoader(std::function<void()> cancel) {
    // Must come first, because showLoader clears loaderCancel. The call is therefore recorded as
    // "showLoader" and counted in loaderShows.
    showLoader();
    loaderCancel = std::move(cancel);
}

bool RecordingPlatformUi::cancelLoader() {
    if (!loaderVisible || !loaderCancel)
        return false;
    calls.push_back("cancelLoader");
    // Moved to a local because the action may call hideLoader, which resets loaderCancel while the
    // action is still running. Hiding the loader is left to the action.
    auto cancel = std::move(loaderCancel);
    cancel();
    return true;
}

std::optional<KeyWindow> RecordingPlatformUi::keyWindow() {
    calls.push_back("keyWindow");
    return keyWindowAnswer;
}

bool RecordingPlatformUi::hasForegroundActiveWindowScene() {
    calls.push_back("hasForegroundActiveWindowScene");
    return foregroundActiveAnswer;
}

} // namespace velmora
