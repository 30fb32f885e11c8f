#include "base/CsvText.h"

#include <csv.h>

namespace velmora {

std::string csvField(std::string_view text, CsvQuoting quoting) {
    if (quoting == CsvQuoting::WhenNeeded &&
        text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out(csv_write(nullptr, 0, text.data(), text.size()), '\0');
    csv_write(out.data(), out.size(), text.data(), text.size());
    return out;
}

std::string csvTextField(std::string_view text, CsvQuoting quoting) {
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos) {
        std::string guarded(1, '\'');
        guarded.append(text);
        return csvField(guarded, quoting);
    }
    return csvField(text, quoting);
}

} // namespace velmora
