/*
 * Carries the permission answer from the push service to the usage log, and turns push callbacks
 * into console lines. The answer may arrive on another thread, so requestPermission moves to the
 * main queue before it logs or registers.
 */
#include "app/PushNotifications.h"

#include "base/MainQueue.h"
#include "base/UsageReporter.h"

namespace velmora {

namespace {

std::string describe(const PushNotifications::UserInfo& userInfo) {
    std::string text = "{";
    // The text is longer than "{" once a pair is in, which puts the comma between pairs only: "{a:
    // 1, b: 2}", or "{}" for an empty map.
    for (const auto& [key, value] : userInfo)
        text += (text.size() > 1 ? ", " : "") + key + ": " + value;
    return text + "}";
}

void write(const ConsoleSink& console, const std::string& line) {
    if (console)
        console(line);
}

} // namespace

void LocalPushService::requestAuthorization(std::function<void(bool granted)> answer) {
    write(console_, "Notifications: this desktop has no remote push; permission is denied.");
    answer(false);
}

PushNotifications::PushNotifications(PushService& service, MainQueue& queue,
                                     UsageReporter& reporter, ConsoleSink console)
    : service_(service), queue_(queue), reporter_(reporter), console_(std::move(console)) {}

void PushNotifications::requestPermission() {
    service_.requestAuthorization([this](bool granted) {
        // Both lambdas hold a bare this, so the object has to outlive the answer and the task
        // posted here.
        queue_.post([this, granted] {
            reporter_.logEvent(granted ? "push_notification_enable" : "push_notification_disable");
            service_.registerForRemoteNotifications();
        });
    });
}

void PushNotifications::didReceiveRegistrationToken(const std::optional<std::string>& token) {
    write(console_, "Push registration token: " + token.value_or("(none)"));
}

void PushNotifications::willPresent(const UserInfo& userInfo) {
    write(console_, "Notification received: " + describe(userInfo));
}

void PushNotifications::didOpen(const UserInfo& userInfo) {
    write(console_, "Notification opened: " + describe(userInfo));
}

} // namespace velmora
