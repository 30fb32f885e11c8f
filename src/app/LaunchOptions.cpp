#include "app/LaunchOptions.h"

#include "app/QuickActions.h"

namespace velmora {

LaunchOptions parseLaunchOptions(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        auto value = [&](std::string& out) {
            const auto eq = arg.find('=');
            if (eq != std::string::npos) {
                out = arg.substr(eq + 1);
                return true;
            }
            if (i + 1 >= arguments.size())
                return false;
            out = arguments[++i];
            return true;
        };
        const std::string name = arg.substr(0, arg.find('='));
        std::string v;
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--shortcut") {
            if (!value(v) || !isWellFormedQuickActionType(v)) {
                options.error = "--shortcut needs a quick-action type such as GST or bugs";
                return options;
            }
            options.shortcut = v;
        } else if (name == "--idiom") {
            if (!value(v) || (v != "phone" && v != "tablet")) {
                options.error = "--idiom must be phone or tablet";
                return options;
            }
            options.tablet = v == "tablet";
        } else {
            options.error = "unknown option: " + arg;
            return options;
        }
    }
    return options;
}

const char* launchUsage() {
    return "usage: velmora [--shortcut GST|bugs] [--idiom phone|tablet] [--help] [--version]\n"
           "  --shortcut TYPE  run a quick action (in the running Velmora when there is one)\n"
           "  --idiom IDIOM    window shaped like a phone (default) or a tablet\n"
           "  --help           print this text\n"
           "  --version        print the version\n"
           "Exit status: 0 when the window was closed or the quick action was handed to the\n"
           "running Velmora, 1 when the window or the hand-over failed, 2 for a usage error.\n";
}

} // namespace velmora
