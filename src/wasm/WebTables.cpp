/*
 * Turns the core's built-in tables and its GSTIN reading into compact JSON texts for the web app.
 * Each function builds its answer afresh from core types and holds nothing between calls. Missing
 * optional values cross as empty strings, so the JSON has the same members whatever the input.
 */
#include "wasm/WebTables.h"

#include "base/BuildSettings.h"
#include "lookup/GstinStructure.h"
#include "settings/RatePresets.h"
#include "settings/Themes.h"
#include "tools/ToolsCatalogue.h"

#include <nlohmann/json.hpp>

namespace velmora::web {

namespace {

using Json = nlohmann::ordered_json;

// Replaces invalid UTF-8, which a typed GSTIN may bring in, instead of throwing.
std::string dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Items of another kind than Page are dropped, so the list can be shorter than the catalogue's
// sheet.
Json sheet(const std::vector<SheetItem>& items) {
    Json out = Json::array();
    for (const SheetItem& item : items)
        if (item.kind == SheetItem::Kind::Page)
            out.push_back({{"title", item.title}, {"address", item.address}});
    return out;
}

} // namespace

std::string gstinAdvice(const std::string& gstin) {
    const GstinStructure read = GstinStructure::read(gstin);
    Json out;
    out["wellFormed"] = read.wellFormed;
    out["problem"] = read.problem;
    out["state"] = read.state.value_or("");
    out["stateCode"] = read.stateCode;
    out["pan"] = read.pan;
    out["holder"] = read.holder.value_or("");
    out["registrationKind"] = read.registrationKind;
    // A single char would be written as a number, hence the one-character string.
    out["expectedCheck"] = read.expectedCheck ? std::string(1, *read.expectedCheck) : "";
    out["checkMatches"] = read.checkMatches;
    out["advisory"] = read.advisory();
    return dump(out);
}

std::string ratePresets() {
    Json out = Json::array();
    // The qualifier matters: unqualified, the name would find this function itself.
    for (const RatePreset& preset : velmora::ratePresets())
        out.push_back({{"name", preset.name}, {"rates", preset.rates}});
    return dump(out);
}

std::string themes() {
    Json out = Json::array();
    // arrColor sets the length, so colourNames needs a name at each of its indexes.
    for (std::size_t i = 0; i < Themes::arrColor.size(); ++i)
        out.push_back({{"colour", Themes::arrColor[i]}, {"name", Themes::colourNames[i]}});
    return dump(out);
}

std::string toolsCatalogue() {
    ToolsCatalogue catalogue(BuildSettings::fromEnvironment());
    // Comes before the loop, because select() is given section indexes counted after the removal.
    catalogue.removeRatingSection();
    Json sections = Json::array();
    for (std::size_t s = 0; s < catalogue.arrSection.size(); ++s) {
        Json rows = Json::array();
        for (std::size_t r = 0; r < catalogue.arrRow[s].size(); ++r) {
            const ToolSelection selection = catalogue.select(s, r);
            // A row that does something other than open a page keeps its title and gets an empty
            // address.
            rows.push_back(
                {{"title", catalogue.arrRow[s][r]},
                 {"address",
                  selection.action == ToolSelection::Action::OpenPage ? selection.address : ""}});
        }
        sections.push_back({{"title", catalogue.arrSection[s]}, {"rows", rows}});
    }
    return dump({{"sections", sections},
                 {"laws", sheet(catalogue.lawsSheet())},
                 {"forms", sheet(catalogue.formSheet())}});
}

std::string links() {
    const BuildSettings settings = BuildSettings::fromEnvironment();
    return dump({{"supportAddress", settings.supportAddress},
                 {"supportSubject", settings.supportMailSubject},
                 {"gstinSearchPage", settings.servicesPortal + "/services/searchtp"}});
}

} // namespace velmora::web
