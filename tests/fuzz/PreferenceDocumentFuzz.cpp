// A preference file as the store reads it: any text is read or refused, never a crash; what is
// read writes back to a document that reads again and writes back to the same text.

#include "FuzzCheck.h"

#include "base/PreferenceDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Document = velmora::PreferenceDocument;
    std::string problem;
    auto members =
        Document::decode(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    if (!members)
        return 0;
    // Encode afresh, not from the texts the decoder kept.
    for (auto& [key, member] : *members)
        member.encoded.clear();
    const std::string written = Document::assemble(*members);
    auto again = Document::decode(written, problem);
    VELMORA_FUZZ_CHECK(again.has_value());
    VELMORA_FUZZ_CHECK(again->size() == members->size());
    for (auto& [key, member] : *again)
        member.encoded.clear();
    VELMORA_FUZZ_CHECK(Document::assemble(*again) == written);
    return 0;
}
