#pragma once
// Notifications: the permission request on every run after the first, and what the push
// callbacks write to the console. Notifications carry no behaviour of their own. PushService is
// the platform's notification centre and push messaging; a desktop has no remote push, so its
// LocalPushService answers "denied" at once and registers nothing.

#include "base/Console.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace velmora {

class MainQueue;
class UsageReporter;

class PushService {
public:
    virtual ~PushService() = default;
    // Asks to show alerts, play sounds and set the badge; `answer` may run on any thread.
    virtual void requestAuthorization(std::function<void(bool granted)> answer) = 0;
    virtual void registerForRemoteNotifications() = 0;
};

class LocalPushService final : public PushService {
public:
    explicit LocalPushService(ConsoleSink console) : console_(std::move(console)) {}
    void requestAuthorization(std::function<void(bool granted)> answer) override;
    void registerForRemoteNotifications() override {}

private:
    ConsoleSink console_;
};

class PushNotifications {
public:
    using UserInfo = std::map<std::string, std::string>;

    PushNotifications(PushService& service, MainQueue& queue, UsageReporter& reporter,
                      ConsoleSink console);

    // Logs "push_notification_enable" or "push_notification_disable" once the answer is on the
    // main queue, then registers for remote notifications whatever the answer.
    void requestPermission();

    // The push-messaging registration token: written to the console only, never stored or sent.
    void didReceiveRegistrationToken(const std::optional<std::string>& token);
    // A notification in the foreground (presented with an alert and a sound, no badge) or one
    // the person opened: its user info goes to the console, nothing else happens.
    void willPresent(const UserInfo& userInfo);
    void didOpen(const UserInfo& userInfo);

private:
    PushService& service_;
    MainQueue& queue_;
    UsageReporter& reporter_;
    ConsoleSink console_;
};

} // namespace velmora
