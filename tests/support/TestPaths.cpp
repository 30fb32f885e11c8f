/*
 * Hands tests the paths that the build passes in as macros, so only this source needs those
 * definitions.
 */
#include "support/TestPaths.h"

#include <unistd.h>

namespace velmora::testpaths {

const char* fixtures() {
    return VELMORA_TEST_FIXTURES;
}
const char* screenshots() {
    return VELMORA_TEST_SCREENSHOTS;
}
const char* sandboxProgram() {
    return VELMORA_TEST_SANDBOX;
}
const char* lookupProgram() {
    return VELMORA_TEST_LOOKUP;
}
const char* calcProgram() {
    return VELMORA_TEST_CALC;
}
const char* wasmCalcProgram() {
    return VELMORA_TEST_WASM_CALC;
}
// An empty result means the program is there and executable; otherwise the text gives the reason.
std::string wasmCalcMissing() {
    if (access(wasmCalcProgram(), X_OK) == 0)
        return {};
    return std::string(wasmCalcProgram()) + " is not built (scripts/web.sh build)";
}

#ifdef VELMORA_TEST_APP
// VELMORA_TEST_APP alone decides both functions, so a build defining it must define
// VELMORA_TEST_PRINT too.
const char* appProgram() {
    return VELMORA_TEST_APP;
}
const char* printProgram() {
    return VELMORA_TEST_PRINT;
}
#else
const char* appProgram() {
    return "";
}
const char* printProgram() {
    return "";
}
#endif

} // namespace velmora::testpaths
