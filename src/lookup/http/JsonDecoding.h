#pragma once

#include "base/JsonLimits.h"
#include "lookup/http/NetworkError.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <variant>

namespace velmora {

enum class JsonTopLevel {
    AnyValue,      // a bare string, number, boolean or null is a document too
    ObjectOrArray, // the strict form: anything else is a decoding error
};

// Codes of the kJsonDomain errors raised here; syntax errors keep the decoder's own codes.
inline constexpr int kJsonTooDeepCode = 1;
inline constexpr int kJsonNotObjectOrArrayCode = 2;

// Decodes a response body; a syntax error, an empty body, a number past a double's range or too
// deep a nesting gives an error of the domain kJsonDomain.
std::variant<nlohmann::json, NetworkError> decodeJson(std::string_view body, JsonTopLevel rule);

} // namespace velmora
