#pragma once

#include "lookup/GstinStructure.h"
#include "lookup/TaxpayerLookup.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace velmora {

// One GSTIN's line of velmora-lookup's report: its offline reading and, unless the lookup was
// skipped (`result` empty), what the service said. Members that do not apply are absent.
nlohmann::ordered_json lookupReportRow(const std::string& gstin, const GstinStructure& structure,
                                       const std::optional<LookupResult>& result);

// Well formed, and found (or, offline, not looked up at all).
bool reportRowPassed(const nlohmann::ordered_json& row, bool offline);

std::string reportJsonLine(const nlohmann::ordered_json& row);
// The report as CSV: a header row, then one row a GSTIN with the same columns as the JSON form.
// A cell a spreadsheet would take for a formula is written so that it stays text.
std::string reportCsvHeader();
std::string reportCsvLine(const nlohmann::ordered_json& row);

} // namespace velmora
