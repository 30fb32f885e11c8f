#include "lookup/http/ConsoleLog.h"

#include <cstdio>

namespace velmora {

ConsoleLog stderrConsole() {
    return [](const std::string& line) {
        // One call per line, so lines from two threads never interleave.
        std::fprintf(stderr, "%s\n", line.c_str());
    };
}

std::string errorLine(const NetworkError& error) {
    return "❌ Error: " + error.description;
}

} // namespace velmora
