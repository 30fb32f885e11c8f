#pragma once

#include "base/PercentEncoding.h"

#include <string>
#include <string_view>

namespace velmora {

// Encodes a whole address with the characters allowed in a query component; every other byte
// becomes %XX with upper-case digits. A "%" that already starts a valid %XX escape is kept, so
// a value encoded by percentEncodeComponent reaches the server as it was meant, not twice
// encoded.
std::string encodeAddress(std::string_view address);

} // namespace velmora
