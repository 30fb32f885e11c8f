#pragma once
// The preference store's file format: one JSON document, one member per line,
//   {"version":1,"values":{
//   "<key>":<value>,
//   ...
//   }}
// where every value is plain JSON except for what JSON cannot say on its own:
//   {"$date": <milliseconds since 1970 UTC>}
//   {"$double": "NaN" | "Infinity" | "-Infinity"}
//   {"$dict": {...}}   a dictionary that has a key starting with "$", so that it is never
//                      mistaken for one of these tags
// so a saved taxpayer record reads in the file exactly as the service sent it, and every value
// comes back with the kind it was stored with. Any other layout of the same JSON reads too; the
// line layout only lets a document be read without encoding its values again for the next write.

#include "base/Value.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::PreferenceDocument {

struct Member {
    Value value;
    std::string encoded; // the value's text in the document; empty until needed
};
using Members = std::map<std::string, Member, std::less<>>;

// The whole document; encodes the members whose text is not known yet.
std::string assemble(Members& members);

// Reads a whole document; on failure returns nothing and says why in `problem`.
std::optional<Members> decode(std::string_view text, std::string& problem);

} // namespace velmora::PreferenceDocument
