#pragma once
// Where tests find the fixtures in the tree, the programs the build made and the folder for
// screenshots. The paths are compiled into TestPaths.cpp alone: as compile definitions of each
// test they would differ from one clone of the tree to the next, and the compiler cache could
// reuse no test's object in a fresh clone.

#include <string>

namespace velmora::testpaths {

const char* fixtures();    // tests/fixtures in the source tree
const char* screenshots(); // kept for people to look at; in the build folder, never the sources

const char* sandboxProgram(); // velmora-sandbox
const char* lookupProgram();  // velmora-lookup
const char* calcProgram();    // velmora-calc
// velmora-calc of the WebAssembly build: a launcher that runs it with Node.js. It may not have
// been built (scripts/web.sh build); see wasmCalcMissing().
const char* wasmCalcProgram();
// Why a test of the WebAssembly velmora-calc cannot run (it was not built), or empty when it can.
// CI sets VELMORA_REQUIRE_WASM=1, and a missing build is then a failure rather than a skip.
std::string wasmCalcMissing();
// Built with the front end only; empty otherwise.
const char* appProgram();   // velmora
const char* printProgram(); // velmora-print

} // namespace velmora::testpaths
