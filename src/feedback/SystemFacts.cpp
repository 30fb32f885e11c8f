/*
 * Reads the machine's model and the system's version from small text files, going through
 * candidate paths in order. The two searches end differently: the model search moves on past a
 * blank file, the version search stops at the first file that opens.
 */
#include "feedback/SystemFacts.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace velmora {

namespace {

constexpr std::string_view blanks = " \t\r\n\v\f";

std::string_view trimmed(std::string_view text, std::string_view strip) {
    const auto first = text.find_first_not_of(strip);
    // Text made up of stripped characters ends here; substr would throw if given npos as its
    // start.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(strip) - first + 1);
}

} // namespace

std::string readMachineModel(const std::vector<std::filesystem::path>& sources) {
    // The device tree ends its strings with NUL.
    const std::string strip = std::string(blanks) + '\0';
    for (const auto& path : sources) {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            continue;
        std::ostringstream text;
        // An empty file sets the fail bit on `text` but leaves its string empty, so the loop goes
        // on to the next source.
        text << file.rdbuf();
        const std::string content = text.str();
        const std::string_view model = trimmed(content, strip);
        if (!model.empty())
            return std::string(model);
    }
    return "";
}

std::string readOsVersionId(const std::vector<std::filesystem::path>& sources) {
    for (const auto& path : sources) {
        std::ifstream file(path);
        if (!file)
            continue;
        std::string line;
        while (std::getline(file, line)) {
            std::string_view entry = trimmed(line, blanks);
            if (entry.substr(0, 11) != "VERSION_ID=")
                continue;
            std::string_view value = entry.substr(11);
            // VERSION_ID="24.04" leaves 24.04. The length check keeps a lone quote from matching
            // itself as both ends.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            return std::string(value);
        }
        // This file opened but has no entry, and later ones are not consulted.
        return "";
    }
    return "";
}

} // namespace velmora
