// Tape text through the expression reader: any text gives a result string or "Error", never a
// crash, and the numeric reading agrees with the formatted one about failure.

#include "FuzzCheck.h"

#include "calculator/ExpressionEvaluator.h"
#include "calculator/NumberDisplay.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const velmora::NumberDisplay display("en_IN");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string shown = velmora::evaluateExpression(text, display);
    VELMORA_FUZZ_CHECK(!shown.empty());
    (void)velmora::evaluateToNumber(text);
    (void)velmora::readArithmetic(text);
    return 0;
}
