/*
 * Builds one flat JSON row per GSTIN and prints it as a JSON line or a CSV line. lookupReportRow
 * decides the content; the printers and reportRowPassed work only from the finished row. The keys
 * tie them together, so renaming one in lookupReportRow means changing kColumns and, for
 * "wellFormed" and "lookup", reportRowPassed as well.
 */
#include "cli/VelmoraLookupReport.h"

#include "base/CsvText.h"

#include <array>

namespace velmora {

namespace {

// Sets the order of the CSV cells. A row member whose key is not listed here appears in the JSON
// line but is silently left out of the CSV.
constexpr std::array<const char*, 13> kColumns{
    "gstin",  "wellFormed",       "checkCharacter", "stateCode", "state",
    "pan",    "holder",           "lookup",         "legalName", "tradeName",
    "status", "registrationDate", "error"};

// The service's main key, else the key of the portal's form that older records use.
void copyText(nlohmann::ordered_json& row, const char* column, const nlohmann::json& record,
              const char* mainKey, const char* portalKey) {
    // The first key that holds a string wins, even an empty one. A null or a number under the main
    // key counts as missing, so the portal's key is tried next; when neither fits, the column
    // stays out of the row.
    for (const char* key : {mainKey, portalKey}) {
        auto it = record.find(key);
        if (it != record.end() && it->is_string()) {
            row[column] = *it;
            return;
        }
    }
}

// Outcomes without a case of their own, such as NoNetwork, share "failed"; the row's "error"
// member tells them apart.
const char* lookupText(LookupOutcome outcome) {
    switch (outcome) {
    case LookupOutcome::Found:
        return "found";
    case LookupOutcome::NotFound:
        return "not found";
    default:
        return "failed";
    }
}

} // namespace

nlohmann::ordered_json lookupReportRow(const std::string& gstin, const GstinStructure& structure,
                                       const std::optional<LookupResult>& result) {
    nlohmann::ordered_json row;
    row["gstin"] = gstin;
    row["wellFormed"] = structure.wellFormed;
    if (structure.expectedCheck)
        row["checkCharacter"] =
            structure.checkMatches ? "ok" : std::string("expected ") + *structure.expectedCheck;
    if (!structure.stateCode.empty())
        row["stateCode"] = structure.stateCode;
    if (structure.state)
        row["state"] = *structure.state;
    if (!structure.pan.empty())
        row["pan"] = structure.pan;
    if (structure.holder)
        row["holder"] = *structure.holder;
    row["lookup"] = result ? lookupText(result->outcome) : "skipped";
    if (result && result->outcome == LookupOutcome::Found) {
        copyText(row, "legalName", result->answer, "name", "lgnm");
        copyText(row, "tradeName", result->answer, "tradename", "tradeNam");
        copyText(row, "status", result->answer, "status", "sts");
        copyText(row, "registrationDate", result->answer, "registrationDate", "rgdt");
    }
    // Only one error is kept, and a malformed GSTIN's problem comes before any lookup failure.
    // NotFound sets no error, as "lookup" already says so.
    if (!structure.wellFormed)
        row["error"] = structure.problem;
    else if (result && result->outcome == LookupOutcome::NotSetUp)
        row["error"] = "GSTIN lookup is not set up: set VELMORA_LOOKUP_SERVICE_BASE";
    else if (result && result->outcome == LookupOutcome::NoNetwork)
        row["error"] = "no network";
    else if (result && result->outcome == LookupOutcome::RequestFailed)
        row["error"] = result->error;
    return row;
}

bool reportRowPassed(const nlohmann::ordered_json& row, bool offline) {
    return row.value("wellFormed", false) &&
           row.value("lookup", "") == (offline ? "skipped" : "found");
}

std::string reportJsonLine(const nlohmann::ordered_json& row) {
    // JSON escapes C0 controls but passes C1 ones (U+009B starts a terminal sequence) as they
    // are: every text goes without them, as in the CSV.
    nlohmann::ordered_json plain = row;
    // Visiting the top level is enough because lookupReportRow nests nothing. The loop changes the
    // copy, so the caller's row keeps its original text.
    for (auto& value : plain)
        if (value.is_string())
            value = withoutControlCharacters(value.get_ref<const std::string&>());
    // Replaced, not refused: a service's answer is not ours to vouch for.
    return plain.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string reportCsvHeader() {
    std::string line;
    for (const char* column : kColumns)
        line += std::string(line.empty() ? "" : ",") + column;
    return line;
}

std::string reportCsvLine(const nlohmann::ordered_json& row) {
    std::string line;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        // The comma is written before the member is looked for, so an absent one still takes up
        // its cell and later cells stay under their headers: a missing "pan" leaves two commas
        // side by side.
        if (i > 0)
            line += ',';
        auto it = row.find(kColumns[i]);
        if (it == row.end())
            continue;
        line +=
            csvTextField(it->is_string() ? it->get<std::string>() : it->dump(), CsvQuoting::Always);
    }
    return line;
}

} // namespace velmora
