#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Encodes text as one query value or one path segment: everything but letters, digits and
// "-", "_" and "~" becomes %XX, so the text can neither add a parameter, end the query, nor
// step out of its segment ("." is encoded too, so ".." stays a name instead of a step up).
std::string percentEncodeComponent(std::string_view text);

// Encodes a whole address with the characters allowed in a query component; every other byte
// becomes %XX with upper-case digits. A "%" that already starts a valid %XX escape is kept, so
// a value encoded by percentEncodeComponent reaches the server as it was meant, not twice
// encoded.
std::string encodeAddress(std::string_view address);

} // namespace velmora
