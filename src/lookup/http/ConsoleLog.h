#pragma once

#include "lookup/http/NetworkError.h"

#include <functional>
#include <string>

namespace velmora {

// Where failures nobody needs to see are written: the developer console (standard error) in the
// application, a recorder in tests. May be called from the network thread.
using ConsoleLog = std::function<void(const std::string& line)>;

ConsoleLog stderrConsole();

// "❌ Error: " and the error's description, the one form of every logged failure.
std::string errorLine(const NetworkError& error);

} // namespace velmora
