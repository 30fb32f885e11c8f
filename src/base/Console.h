#pragma once
// The developer console: failures the user need not see are written there as one line,
// "❌ Error: " and a description. Components take a ConsoleSink so that tests can read the lines.

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

using ConsoleSink = std::function<void(const std::string& line)>;

// Writes each line to standard error.
ConsoleSink standardErrorConsole();

// Sends "❌ Error: <description>" to the console; an empty sink drops it.
void reportError(const ConsoleSink& console, std::string_view description);

} // namespace velmora
