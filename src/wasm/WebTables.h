#pragma once
// The core's offline tables and rules for the web app, each as one JSON text.

#include <string>

namespace velmora::web {

// What a typed GSTIN says about itself: {"wellFormed", "problem", "state", "stateCode", "pan",
// "holder", "registrationKind", "expectedCheck", "checkMatches", "advisory"}.
std::string gstinAdvice(const std::string& gstin);

// [{"name": "...", "rates": ["+3", ...]}, ...]: the rate editor's presets, the default first.
std::string ratePresets();

// [{"colour": "3A82F7", "name": "Blue"}, ...]: the eight theme colours in display order.
std::string themes();

// {"sections": [{"title": "...", "rows": [{"title": "...", "address": "..."}]}],
//  "laws": [...], "forms": [...]}: the tools catalogue as links (the rating section left out:
// the web app asks for no rating), with the addresses of the build's settings.
std::string toolsCatalogue();

// The addresses the web app links to: {"supportAddress", "supportSubject", "gstinSearchPage"}.
std::string links();

} // namespace velmora::web
