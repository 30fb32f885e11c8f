#pragma once
// The command line of velmora: [--shortcut TYPE] [--idiom phone|tablet] [--help] [--version].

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

// `arguments` without the program name, after Qt took its own options.
LaunchOptions parseLaunchOptions(const std::vector<std::string>& arguments);

const char* launchUsage();

} // namespace velmora
