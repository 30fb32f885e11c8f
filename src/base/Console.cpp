/*
 * Writes console lines and marks failures; the sink is tested first because calling an empty
 * std::function throws.
 */
#include "base/Console.h"

#include <cstdio>

namespace velmora {

ConsoleSink standardErrorConsole() {
    return [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
}

void reportError(const ConsoleSink& console, std::string_view description) {
    if (console)
        console("❌ Error: " + std::string(description));
}

} // namespace velmora
