// Words read as velmora-calc reads its standard input: every known key name is pressed on the
// engine, an unknown one skipped, and the tape and the JSON state are printed at the end.

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorKeys.h"
#include "cli/VelmoraCalcOutput.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::CalculatorEngine engine("en_IN");
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string name; in >> name;) {
        const auto keys = velmora::parseKeyName(name, engine.rateKeyTitles());
        if (!keys)
            continue;
        for (const velmora::CalculatorKey& key : *keys)
            velmora::pressKey(engine, key);
    }
    (void)velmora::cli::renderTape(engine.state());
    (void)velmora::cli::renderJson(engine.state());
    return 0;
}
