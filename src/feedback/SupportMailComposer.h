#pragma once
// Writes the support mail with the desktop's mail program: the menu and quick-action form (no
// words of the user's) and the rating card's feedback form. A mail handed to the mail program
// counts as sent; when there is no mail program, or it refuses the mail, the caller's alert
// shows instead.

#include <functional>
#include <string>

namespace velmora {

class MainQueue;
class PlatformUi;
class SupportMail;
class UsageReporter;

class SupportMailComposer {
public:
    SupportMailComposer(const SupportMail& mail, PlatformUi& platform, MainQueue& queue,
                        UsageReporter& reporter)
        : mail_(mail), platform_(platform), queue_(queue), reporter_(reporter) {}

    // The side menu's "Help" and the "bugs" quick action, over the screen `presenter`.
    void composeSupportMail(const std::string& presenter);
    // The rating card's "Feedback" with the typed text; `sent` runs once the mail program has
    // the mail.
    void composeFeedbackMail(const std::string& text, const std::string& presenter,
                             std::function<void()> sent);

private:
    // Hands the mail to the mail program; `done` learns whether it took it.
    void handOver(const std::string& address, std::function<void(bool)> done);

    const SupportMail& mail_;
    PlatformUi& platform_;
    MainQueue& queue_;
    UsageReporter& reporter_;
};

} // namespace velmora
