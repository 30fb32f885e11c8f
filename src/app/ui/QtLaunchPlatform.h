#pragma once
// What launch needs from a desktop: a real sleep, the usage log opened on demand, the quick
// actions published as the user's desktop entry, and the desktop portal's light-or-dark
// preference.

#include "app/AppDelegate.h"
#include "base/UsageReporter.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace velmora {

// The reporter every screen is given. Events before launch made it ready go nowhere, which is
// why launch makes it ready before anything can log.
class LaunchReporter final : public UsageReporter {
public:
    void setTarget(std::unique_ptr<UsageReporter> target) { target_ = std::move(target); }
    bool ready() const { return target_ != nullptr; }
    void logEvent(const std::string& name) override;

private:
    std::unique_ptr<UsageReporter> target_;
};

class QtLaunchPlatform final : public LaunchPlatform {
public:
    QtLaunchPlatform(LaunchReporter& reporter,
                     std::function<std::unique_ptr<UsageReporter>()> makeReporter,
                     std::filesystem::path program, std::filesystem::path dataHome);

    void sleepFor(double seconds) override;
    void configureReporting() override;
    void publishQuickActions(const std::vector<QuickAction>& actions) override;
    DesktopColorScheme desktopColorScheme() override;

private:
    LaunchReporter& reporter_;
    std::function<std::unique_ptr<UsageReporter>()> makeReporter_;
    std::filesystem::path program_;
    std::filesystem::path dataHome_;
};

} // namespace velmora
