/*
 * Reads the argument list in one pass from left to right and fills a LaunchOptions. Each argument
 * goes first to qtOptionLength, whose count tells the loop how far to skip; only what is left is
 * compared with Velmora's own names. The pass stops at the first argument that fails, with error
 * set and the fields read before it still filled in, so a caller has to look at error before the
 * rest.
 */
#include "app/LaunchOptions.h"

#include "app/QuickActions.h"

#include <algorithm>
#include <string_view>

namespace velmora {

namespace {

// How many arguments one of Qt's own options takes up, with one dash or two, as Qt's
// application object and its X11 platform read them; 0 for an argument that is not Qt's.
std::size_t qtOptionLength(std::string_view arg) {
    // Dropping one of two dashes lets the tables hold a single spelling: "--platform" becomes
    // "-platform", while "--help" becomes "-help", which matches nothing and gives 0.
    if (arg.starts_with("--"))
        arg.remove_prefix(1);
    static constexpr std::string_view withValue[] = {"-platform",
                                                     "-platformpluginpath",
                                                     "-platformtheme",
                                                     "-plugin",
                                                     "-qwindowgeometry",
                                                     "-geometry",
                                                     "-qwindowtitle",
                                                     "-title",
                                                     "-qwindowicon",
                                                     "-icon",
                                                     "-session",
                                                     "-style",
                                                     "-qmljsdebugger",
                                                     "-display",
                                                     "-name",
                                                     "-visual"};
    static constexpr std::string_view flags[] = {"-reverse", "-testability", "-nograb", "-dograb"};
    if (std::ranges::find(withValue, arg) != std::end(withValue))
        return 2;
    // A value joined by '=' sits in the same argument, so "-style=x" takes up one place where
    // "-style x" takes two.
    if (std::ranges::find(flags, arg) != std::end(flags) || arg.starts_with("-style=") ||
        arg.starts_with("-qmljsdebugger="))
        return 1;
    return 0;
}

} // namespace

LaunchOptions parseLaunchOptions(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (const std::size_t qt = qtOptionLength(arg)) {
            // The loop's ++i steps over the option itself, so only its value is added here:
            // "-platform xcb" at index 0 makes i 1, then 2 for the next round. With the value
            // missing, i passes the end and the loop stops without an error.
            i += qt - 1;
            continue;
        }
        // Takes the value after '=' or else the next argument, moving i so that the loop does not
        // read that value as an option. It fails only when there is no next argument; "--idiom="
        // succeeds with an empty string, which the checks below refuse.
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
        // Without '=', find gives npos and substr keeps the whole argument, so both spellings meet
        // the same comparisons.
        const std::string name = arg.substr(0, arg.find('='));
        std::string v;
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--shortcut") {
            // Only the desktop entry's actions: any other type would start Velmora to do nothing.
            if (!value(v) || !isKnownQuickAction(v)) {
                options.error = "--shortcut must be GST or bugs";
                return options;
            }
            // A repeated option overwrites the earlier value, so the last one stands.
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
