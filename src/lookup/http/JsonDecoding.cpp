/*
 * Parses a response body and checks its shape, and hands syntax errors and too deep a nesting back
 * as a NetworkError value instead of an exception.
 */
#include "lookup/http/JsonDecoding.h"

namespace velmora {

namespace {

// Not derived from the library's exception type, so it passes the first handler in decodeJson and
// reaches its own.
struct TooDeep {};

} // namespace

std::variant<nlohmann::json, NetworkError> decodeJson(std::string_view body, JsonTopLevel rule) {
    nlohmann::json value;
    try {
        value = nlohmann::json::parse(
            body, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                // Throwing stops the parse at this point; returning false would only drop the
                // value and read on through the rest of the body.
                if (depth > kMaxJsonDepth)
                    throw TooDeep{};
                return true;
            });
    } catch (const nlohmann::json::exception& error) {
        // A syntax error, and also a number past a double's range (out_of_range 406), which
        // the decoder raises while parsing.
        return NetworkError{kJsonDomain, error.id, error.what()};
    } catch (const TooDeep&) {
        return NetworkError{kJsonDomain, kJsonTooDeepCode,
                            "The JSON text nests deeper than " + std::to_string(kMaxJsonDepth) +
                                " levels."};
    }
    if (rule == JsonTopLevel::ObjectOrArray && !value.is_object() && !value.is_array())
        return NetworkError{kJsonDomain, kJsonNotObjectOrArrayCode,
                            "The JSON text does not start with an object or an array."};
    return value;
}

} // namespace velmora
