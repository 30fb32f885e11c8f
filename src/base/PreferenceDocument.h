#pragma once
// The preference store's file format: one JSON document
//   {"version": 1, "values": {"<key>": <value>, ...}}
// where every value is plain JSON except for what JSON cannot say on its own:
//   {"$date": <milliseconds since 1970 UTC>}
//   {"$double": "NaN" | "Infinity" | "-Infinity"}
//   {"$dict": {...}}   a dictionary that has a key starting with "$", so that it is never
//                      mistaken for one of these tags
// so a saved taxpayer record reads in the file exactly as the service sent it, and every
// value comes back with the kind it was stored with.

#include "base/Value.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::PreferenceDocument {

using Values = std::map<std::string, Value, std::less<>>;

// The stored text of one value (compact JSON).
std::string encodeValue(const Value& value);

// Appends one "key":text member to a document being assembled by the calls below.
void beginDocument(std::string& out);
void appendMember(std::string& out, std::string_view key, std::string_view encodedValue,
                  bool first);
void endDocument(std::string& out);

// Reads a whole document; on failure returns nothing and says why in `problem`.
std::optional<Values> decode(std::string_view text, std::string& problem);

} // namespace velmora::PreferenceDocument
