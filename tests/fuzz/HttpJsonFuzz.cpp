// A response body as the HTTP layer decodes it, then, when it is an object, as the lookup
// turns an answer into the stored record and the detail rows of both screens.

#include "FuzzCheck.h"

#include "lookup/TaxpayerRecord.h"
#include "lookup/http/JsonDecoding.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    if (size == 0)
        return 0;
    // The first byte picks the decoding rule, the rest is the body.
    const JsonTopLevel rule = data[0] & 1 ? JsonTopLevel::AnyValue : JsonTopLevel::ObjectOrArray;
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto decoded = decodeJson(body, rule);
    const auto* answer = std::get_if<nlohmann::json>(&decoded);
    if (!answer)
        return 0;
    VELMORA_FUZZ_CHECK(rule == JsonTopLevel::AnyValue || answer->is_object() || answer->is_array());
    if (!answer->is_object())
        return 0;
    const TaxpayerRecord record = cleanRecord(*answer);
    for (const auto& [key, value] : record.items())
        VELMORA_FUZZ_CHECK(!value.is_null());
    for (DetailForm form : {DetailForm::own, DetailForm::details}) {
        if (const auto values = detailValues(record, form))
            VELMORA_FUZZ_CHECK(values->size() == kDetailRowLabels.size());
    }
    return 0;
}
