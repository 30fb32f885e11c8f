#pragma once
// Which addresses a web view of Velmora may open: pages on the web only. Addresses that come
// from outside (the remote configuration's game links) could otherwise run script in the page
// (javascript:), read local files (file:) or hand a custom scheme to another program.

#include "base/Console.h"

#include <string_view>

namespace velmora {

// True for an absolute http or https address with a host and no blanks or control characters.
bool isWebPageAddress(std::string_view address);

// isWebPageAddress, with one console line naming the refused address when it is not.
bool acceptWebPageAddress(std::string_view address, const ConsoleSink& console);

} // namespace velmora
