/*
 * Builds the desktop entry that lists the program and its quick actions in a launcher, and stores
 * it under the user's data folder. The text is made first: the program's path is quoted as an Exec
 * argument, then escaped as a string value, and shared by the main entry and the actions. Writing
 * is a separate step that leaves an identical file alone and otherwise replaces it whole. The
 * check for an installed entry and the writer take the file name from the same id, so they must
 * keep agreeing on it.
 */
#include "app/DesktopEntry.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace velmora {

namespace {

// The desktop's names for the symbols the quick actions carry.
std::string desktopIconName(const std::string& symbol) {
    if (symbol == "questionmark.circle.fill")
        return "help-faq";
    // Empty means no icon is known; desktopEntryText then leaves out the Icon line.
    return "";
}

// A string value of a desktop entry: backslash and line breaks are escaped.
std::string escapeValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

} // namespace

const char* desktopId() {
    return VELMORA_DESKTOP_ID;
}

// Looks relative to the program's own folder, unless VELMORA_APPLICATIONS_DIR is absolute, which
// would replace that folder in the join. Through `ec` a failed lookup counts as not installed
// instead of throwing.
bool installedWithDesktopEntry(const std::filesystem::path& program) {
    std::error_code ec;
    return std::filesystem::is_regular_file(program.parent_path() / VELMORA_APPLICATIONS_DIR /
                                                (std::string(desktopId()) + ".desktop"),
                                            ec);
}

std::filesystem::path userDataHome() {
    // A relative or empty value is ignored, and the folder under HOME is used.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return data;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / ".local" / "share";
}

std::optional<std::string> quoteExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        // The cast keeps UTF-8 paths working: where char is signed, bytes from 0x80 up are
        // negative and would count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        if (c == '%')
            quoted += '%'; // field codes start with %; a literal one is doubled
    }
    quoted += '"';
    return quoted;
}

std::optional<std::string> desktopEntryText(const std::filesystem::path& program,
                                            const std::vector<QuickAction>& actions) {
    // Quoting comes before escaping. A path /opt/a$b is quoted as "/opt/a\$b", and the entry then
    // holds "/opt/a\\$b"; a reader undoes the two layers in reverse.
    const auto exec = quoteExecArgument(program.string());
    if (!exec)
        return std::nullopt;
    // The Exec value is a string value too, so its backslashes are escaped once more.
    const std::string execValue = escapeValue(*exec);
    std::ostringstream out;
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=Velmora\n"
        << "Comment=GST desk calculator\n"
        << "Exec=" << execValue << "\n"
        << "Icon=accessories-calculator\n"
        << "Terminal=false\n"
        << "Categories=Utility;Calculator;\n"
        << "StartupWMClass=velmora\n"
        << "Actions=";
    for (const auto& action : actions)
        out << action.type << ';';
    out << '\n';
    // The type goes unescaped into the Actions list, the group header and the command line. All
    // three must match, so a type has to be free of semicolons, brackets and spaces.
    for (const auto& action : actions) {
        out << "\n[Desktop Action " << action.type << "]\n"
            << "Name=" << escapeValue(action.title) << "\n";
        // Launchers show no subtitle for an action; the title carries it all.
        if (const std::string icon = desktopIconName(action.icon); !icon.empty())
            out << "Icon=" << icon << "\n";
        out << "Exec=" << execValue << " --shortcut " << action.type << "\n";
    }
    return out.str();
}

bool writeDesktopEntry(const std::filesystem::path& dataHome, const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path folder = dataHome / "applications";
    const std::string name = std::string(desktopId()) + ".desktop";
    const fs::path target = folder / name;
    {
        // An unchanged entry is not rewritten. A file that is absent or cannot be opened falls
        // through to the write.
        std::ifstream in(target, std::ios::binary);
        if (in) {
            std::ostringstream current;
            current << in.rdbuf();
            if (current.str() == text)
                return true;
        }
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return false;
    // In the same folder as the target, because a rename cannot cross file systems. The process id
    // keeps two running copies from sharing one temporary file.
    const fs::path temporary = folder / ("." + name + "." + std::to_string(::getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed before the test, so that a full disk shows up here and not unseen when the
        // stream closes.
        out.flush();
        if (!out) {
            fs::remove(temporary, ec);
            return false;
        }
    }
    // Replaces the old entry in one step, so a launcher reads either the old text or the whole new
    // one.
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace velmora
