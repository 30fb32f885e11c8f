// A kept tape as the calculator reads it at start: any text is restored or refused, never a
// crash; a restored tape takes every kind of key, and what it becomes is kept and read back.

#include "FuzzCheck.h"

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorKeys.h"
#include "calculator/TapeDocument.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Each is pressed on a calculator of its own, restored from the input: the first keys after a
// start meet whatever state the document left.
constexpr std::array<const char*, 9> kKeys = {
    "=",
    "UNDO UNDO UNDO UNDO",
    "C C C 7",
    "+ 5 = × 2 =",
    "G4 -GST +GST",
    "M+ MR M- MU 3 = MC",
    "GT % +- 00 . 9 ÷ 0 =",
    "CA",
    "AC",
};

void press(velmora::CalculatorEngine& engine, const char* names) {
    std::istringstream in(names);
    for (std::string name; in >> name;)
        if (const auto keys = velmora::parseKeyName(name, engine.rateKeyTitles()))
            for (const velmora::CalculatorKey& key : *keys)
                velmora::pressKey(engine, key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Document = velmora::TapeDocument;
    std::string problem;
    const auto state =
        Document::decode(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    if (!state)
        return 0;
    for (const char* keys : kKeys) {
        velmora::CalculatorEngine engine("en_IN");
        engine.restoreState(*state);
        press(engine, keys);
        const std::string kept = Document::encode(engine.state());
        const auto again = Document::decode(kept, problem);
        VELMORA_FUZZ_CHECK(again.has_value());
        VELMORA_FUZZ_CHECK(Document::encode(*again) == kept);
    }
    return 0;
}
