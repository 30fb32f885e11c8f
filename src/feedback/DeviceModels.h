#pragma once
// The model names that support mails show for a machine identifier.

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// Reads one environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// "iPhone14,2" gives "iPhone 13 Pro". Identifiers are compared whole and case-sensitively; one
// that is not in the table comes back unchanged (a desktop's model name passes through). A
// simulator ("i386", "x86_64", "arm64") gives "Simulator " and the name of the identifier in
// SIMULATOR_MODEL_IDENTIFIER, or "Simulator iOS" without that variable.
std::string modelNameFor(std::string_view identifier,
                         const EnvironmentLookup& environment = std::getenv);

} // namespace velmora
