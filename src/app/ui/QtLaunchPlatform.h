#pragma once
// What launch needs from a desktop: a real sleep, the usage log opened on demand, the quick
// actions published as the user's desktop entry, and the desktop portal's light-or-dark
// preference.

#include "app/AppDelegate.h"
#include "app/ui/PortalColorScheme.h"
#include "base/UsageReporter.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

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
    // `askColorScheme`: the desktop's preference will be needed (nothing is stored yet); it is
    // asked for at once, on a thread of its own, and is in by the time launch reads it.
    QtLaunchPlatform(LaunchReporter& reporter,
                     std::function<std::unique_ptr<UsageReporter>()> makeReporter,
                     std::filesystem::path program, std::filesystem::path dataHome,
                     bool askColorScheme);

    void sleepFor(double seconds) override;
    void configureReporting() override;
    void publishQuickActions(const std::vector<QuickAction>& actions) override;
    DesktopColorScheme desktopColorScheme() override;

private:
    LaunchReporter& reporter_;
    std::function<std::unique_ptr<UsageReporter>()> makeReporter_;
    std::filesystem::path program_;
    std::filesystem::path dataHome_;
    std::optional<PortalColorSchemeQuestion> colorScheme_;
};

} // namespace velmora
