#pragma once
// Percent-encoding for values that travel inside an address: query values, path segments and
// the fields of a mailto: address.

#include <string>
#include <string_view>

namespace velmora {

// Escapes every byte of `text` except ASCII letters, digits and the punctuation in `kept`.
std::string percentEncode(std::string_view text, std::string_view kept);

// Encodes text as one query value or one path segment: everything but letters, digits and
// "-", "_" and "~" becomes %XX, so the text can neither add a parameter, end the query, nor
// step out of its segment ("." is encoded too, so ".." stays a name instead of a step up).
std::string percentEncodeComponent(std::string_view text);

// Appends the byte as %XX with upper-case hexadecimal digits.
void appendPercentEscape(std::string& out, unsigned char byte);

} // namespace velmora
