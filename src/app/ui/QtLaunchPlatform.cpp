#include "app/ui/QtLaunchPlatform.h"

#include "app/DesktopEntry.h"
#include "app/HeapWarmUp.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace velmora {

void LaunchReporter::logEvent(const std::string& name) {
    if (target_)
        target_->logEvent(name);
}

QtLaunchPlatform::QtLaunchPlatform(LaunchReporter& reporter,
                                   std::function<std::unique_ptr<UsageReporter>()> makeReporter,
                                   std::filesystem::path program, std::filesystem::path dataHome,
                                   bool askColorScheme)
    : reporter_(reporter), makeReporter_(std::move(makeReporter)), program_(std::move(program)),
      dataHome_(std::move(dataHome)) {
    if (askColorScheme)
        colorScheme_.emplace();
}

void QtLaunchPlatform::sleepFor(double seconds) {
    // The home screen is built the moment the pause ends; the memory it is built in is faulted
    // in meanwhile.
    const HeapWarmUp homeScreenHeap(4 * 1024 * 1024);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void QtLaunchPlatform::configureReporting() {
    if (!reporter_.ready())
        reporter_.setTarget(makeReporter_());
}

void QtLaunchPlatform::publishQuickActions(const std::vector<QuickAction>& actions) {
    // The installed entry carries the same actions; a second one of the user's would shadow it.
    if (installedWithDesktopEntry(program_))
        return;
    const auto text = desktopEntryText(program_, actions);
    if (!text || !writeDesktopEntry(dataHome_, *text))
        std::fprintf(stderr, "velmora: could not write the desktop entry under %s\n",
                     dataHome_.c_str());
}

DesktopColorScheme QtLaunchPlatform::desktopColorScheme() {
    return colorScheme_ ? colorScheme_->answer() : DesktopColorScheme::unknown;
}

} // namespace velmora
