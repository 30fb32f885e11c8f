#pragma once

#include <nlohmann/json.hpp>

#include <QString>

namespace velmora {

// The text under `key` when `record` is an object holding a string there; a null QString
// otherwise.
inline QString stringMember(const nlohmann::json& record, const char* key) {
    if (!record.is_object())
        return {};
    auto it = record.find(key);
    if (it == record.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get_ref<const std::string&>());
}

} // namespace velmora
