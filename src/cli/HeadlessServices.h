#pragma once

#include "base/MainQueue.h"
#include "base/PlatformUi.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace velmora {

// The main queue of a command-line program: the main thread runs what others hand it, waiting
// for it when there is nothing to do.
class BlockingMainQueue final : public MainQueue {
public:
    void post(Task task) override;
    void postAfter(double seconds, Task task) override;

    // Runs the tasks due now, or waits for the first one up to `timeout`; false when none ran.
    bool runSome(std::chrono::milliseconds timeout);

private:
    using Clock = std::chrono::steady_clock;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::pair<Clock::time_point, Task>> later_;
    std::deque<Task> due_;
};

// A platform with no window: no loader, no alerts, nothing to share. The lookup's own outcome
// is all a command-line program reports.
class HeadlessPlatformUi final : public PlatformUi {
public:
    void presentAlert(const std::string&, const std::string&, std::vector<AlertAction>,
                      const std::string&) override {}
    void presentShareSheet(std::vector<ShareItem>, const std::string&, std::optional<ShareAnchor>,
                           std::function<void()>) override {}
    bool canOpenExternal(const std::string&) override { return false; }
    void openExternal(const std::string&, std::function<void(bool)>) override {}
    void requestStoreReview() override {}
    bool canSendMail() override { return false; }
    void impact(ImpactStyle) override {}
    void playSystemSound(int) override {}
    void showLoader() override {}
    void hideLoader() override {}
    std::optional<KeyWindow> keyWindow() override { return std::nullopt; }
    bool hasForegroundActiveWindowScene() override { return false; }
};

} // namespace velmora
