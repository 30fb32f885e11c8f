// velmora-core.js: what the web app calls, through embind. Texts cross as UTF-8 strings; every
// structure crosses as JSON.

#include "wasm/WebCalculator.h"
#include "wasm/WebTables.h"

#include <emscripten/bind.h>

EMSCRIPTEN_BINDINGS(velmora) {
    using velmora::web::WebCalculator;
    emscripten::class_<WebCalculator>("Calculator")
        .constructor<const std::string&>()
        .function("configure", &WebCalculator::configure)
        .function("press", &WebCalculator::press)
        .function("state", &WebCalculator::state)
        .function("csv", &WebCalculator::csv)
        .function("keep", &WebCalculator::keep)
        .function("restore", &WebCalculator::restore);
    emscripten::function("gstinAdvice", &velmora::web::gstinAdvice);
    emscripten::function("ratePresets", &velmora::web::ratePresets);
    emscripten::function("themes", &velmora::web::themes);
    emscripten::function("toolsCatalogue", &velmora::web::toolsCatalogue);
    emscripten::function("links", &velmora::web::links);
}
