#pragma once
// Test doubles of PlatformUi and UsageReporter: they keep every call with its arguments and
// answer the questions (canOpenExternal, canSendMail, openExternal's outcome, the key window and
// whether a scene is active) as a test says.

#include "base/PlatformUi.h"
#include "base/UsageReporter.h"

#include <string>
#include <vector>

namespace velmora {

class RecordingPlatformUi final : public PlatformUi {
public:
    struct Alert {
        std::string title;
        std::string message;
        std::vector<AlertAction> actions;
        std::string presenter;
    };
    struct Share {
        std::vector<ShareItem> items;
        std::string presenter;
        std::optional<ShareAnchor> anchor;
        std::function<void()> completion;
    };

    // Every call in order, as "operation" or "operation:argument".
    std::vector<std::string> calls;
    std::vector<Alert> alerts;
    std::vector<Share> shares;
    std::vector<std::string> opened;
    std::vector<int> sounds;
    std::vector<ImpactStyle> impacts;
    int loaderShows = 0;
    int loaderHides = 0;
    bool loaderVisible = false;
    int storeReviews = 0;
    // The cancel action of the loader shown last, while it shows.
    std::function<void()> loaderCancel;

    bool canOpenExternalAnswer = true;
    bool canSendMailAnswer = true;
    bool openExternalOutcome = true;
    std::optional<KeyWindow> keyWindowAnswer = KeyWindow{"root"};
    bool foregroundActiveAnswer = true;

    // Taps the action titled `title` of the newest alert: closes it, then runs its handler.
    // Returns false when there is no alert or no such action.
    bool tapAlertAction(const std::string& title);

    void presentAlert(const std::string& title, const std::string& message,
                      std::vector<AlertAction> actions, const std::string& presenter) override;
    void presentShareSheet(std::vector<ShareItem> items, const std::string& presenter,
                           std::optional<ShareAnchor> anchor,
                           std::function<void()> completion) override;
    bool canOpenExternal(const std::string& address) override;
    void openExternal(const std::string& address, std::function<void(bool)> completion) override;
    void requestStoreReview() override;
    bool canSendMail() override;
    void impact(ImpactStyle style) override;
    void playSystemSound(int soundId) override;
    void showLoader() override;
    void hideLoader() override;
    void showCancellableLoader(std::function<void()> cancel) override;
    // Chooses Cancel on the loader; false when the loader shows none.
    bool cancelLoader();
    std::optional<KeyWindow> keyWindow() override;
    bool hasForegroundActiveWindowScene() override;
};

class RecordingUsageReporter final : public UsageReporter {
public:
    std::vector<std::string> events;
    void logEvent(const std::string& name) override { events.push_back(name); }
};

} // namespace velmora
