/*
 * Strips null members from a lookup answer and reads nine display strings out of a record. The
 * same reading code serves two sets of key names, and a set counts only when all nine of its
 * values are present and of the right kind, so one result never mixes the sets. Reading leaves the
 * record unchanged; only the copy made while cleaning is edited.
 */
#include "lookup/TaxpayerRecord.h"

#include "base/Utils.h"

namespace velmora {

namespace {

// The keys of one key set, in row order; `nature` is the only array.
struct KeySet {
    const char* name;
    const char* tradename;
    const char* registrationDate;
    const char* state;
    const char* center;
    const char* constitution;
    const char* type;
    const char* nature;
    const char* status;
};

constexpr KeySet kMainKeys = {"name",         "tradename", "registrationDate", "state", "center",
                              "constitution", "type",      "nature",           "status"};
constexpr KeySet kAlternativeKeys = {"lgnm", "tradeNam", "rgdt", "stj", "ctj",
                                     "ctb",  "dty",      "nba",  "sts"};

std::optional<std::string> stringAt(const TaxpayerRecord& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

// One element that is no string voids the whole value, while an empty array gives an empty string,
// which still counts as present. ["Retail", "Export"] becomes "Retail Export".
std::optional<std::string> joinedStringsAt(const TaxpayerRecord& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_array())
        return std::nullopt;
    std::string joined;
    bool first = true;
    for (const auto& element : *it) {
        if (!element.is_string())
            return std::nullopt;
        if (!first)
            joined += ' ';
        joined += element.get<std::string>();
        first = false;
    }
    return joined;
}

// All or nothing: the first missing or wrongly typed value ends the reading. The values are pushed
// in the order of kDetailRowLabels, with the array value eighth and the status ninth, so a change
// of order here must be made there too.
std::optional<std::vector<std::string>> valuesOf(const TaxpayerRecord& record, const KeySet& keys) {
    if (!record.is_object())
        return std::nullopt;
    std::vector<std::string> values;
    for (const char* key : {keys.name, keys.tradename, keys.registrationDate, keys.state,
                            keys.center, keys.constitution, keys.type}) {
        auto value = stringAt(record, key);
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    auto nature = joinedStringsAt(record, keys.nature);
    auto status = stringAt(record, keys.status);
    if (!nature || !status)
        return std::nullopt;
    values.push_back(std::move(*nature));
    values.push_back(std::move(*status));
    return values;
}

// Position of the registration date among the values valuesOf returns; it moves if the key order
// there changes.
constexpr std::size_t kDateRow = 2;

} // namespace

TaxpayerRecord cleanRecord(const nlohmann::json& answer) {
    TaxpayerRecord record = answer;
    if (!record.is_object())
        return record;
    // The keys are gathered first because erasing a member during the loop would invalidate the
    // iterator in use. Only top-level nulls go; those inside nested values stay.
    std::vector<std::string> nullKeys;
    for (const auto& [key, value] : record.items()) {
        if (value.is_null())
            nullKeys.push_back(key);
    }
    for (const auto& key : nullKeys)
        record.erase(key);
    return record;
}

std::optional<std::vector<std::string>> detailValues(const TaxpayerRecord& record,
                                                     DetailForm form) {
    auto values = valuesOf(record, kMainKeys);
    if (form == DetailForm::own) {
        if (values)
            (*values)[kDateRow] = Utils::formatRegistrationDate((*values)[kDateRow]);
        return values;
    }
    // The alternative keys are read only when the main set is incomplete, and then for all nine
    // rows.
    return values ? values : valuesOf(record, kAlternativeKeys);
}

} // namespace velmora
