#include "support/TestPaths.h"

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

#ifdef VELMORA_TEST_APP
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
