#pragma once
// The command line of velmora: [--shortcut GST|bugs] [--idiom phone|tablet] [--help] [--version],
// beside Qt's own options (-platform NAME and the like). It is read before the application
// object exists, which connects to the display: a command line that is not understood, --help
// and --version are answered without one.

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct LaunchOptions {
    std::optional<std::string> shortcut;
    std::optional<bool> tablet; // none: the setting decides (phone by default)
    bool help = false;
    bool version = false;
    std::string error; // not empty: the command line was not understood
};

// `arguments` without the program name, Qt's own options still among them (they are passed
// over, as Qt takes them later).
LaunchOptions parseLaunchOptions(const std::vector<std::string>& arguments);

const char* launchUsage();

} // namespace velmora
