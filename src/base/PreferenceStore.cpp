#include "base/PreferenceStore.h"

#include "base/JsonLimits.h"
#include "base/PreferenceFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora {

namespace {

// Equal to the last bit: 0.0 and -0.0 compare equal as numbers but are stored apart.
bool identical(const Value& a, const Value& b) {
    if (!(a == b))
        return false;
    // Equal numbers: only the sign of a zero can tell them apart.
    if (const double* x = a.asDouble())
        return std::signbit(*x) == std::signbit(*b.asDouble());
    if (const Value::Array* items = a.asArray())
        return std::equal(items->begin(), items->end(), b.asArray()->begin(), identical);
    if (const Value::Dictionary* members = a.asDictionary())
        return std::equal(
            members->begin(), members->end(), b.asDictionary()->begin(),
            [](const auto& x, const auto& y) { return identical(x.second, y.second); });
    return true;
}

} // namespace

PreferenceStore::PreferenceStore(InMemory) {}

PreferenceStore::PreferenceStore(const std::filesystem::path& folder, ConsoleSink console)
    : file_(std::make_unique<PreferenceFile>(folder, console)), entries_(file_->load()),
      console_(std::move(console)) {}

PreferenceStore::~PreferenceStore() = default;

const Value* PreferenceStore::find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second.value;
}

bool PreferenceStore::has(std::string_view key) const {
    return find(key) != nullptr;
}

bool PreferenceStore::boolValue(std::string_view key) const {
    const Value* value = find(key);
    const bool* b = value ? value->asBool() : nullptr;
    return b && *b;
}

std::int64_t PreferenceStore::integerValue(std::string_view key) const {
    const Value* value = find(key);
    const std::int64_t* n = value ? value->asInteger() : nullptr;
    return n ? *n : 0;
}

std::optional<std::string> PreferenceStore::stringValue(std::string_view key) const {
    const Value* value = find(key);
    const std::string* s = value ? value->asString() : nullptr;
    return s ? std::optional(*s) : std::nullopt;
}

std::optional<Value> PreferenceStore::objectValue(std::string_view key) const {
    const Value* value = find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void PreferenceStore::set(std::string_view key, std::optional<Value> value) {
    if (!value) {
        remove(key);
        return;
    }
    // The document must stay readable: one value nested past what loading accepts would have
    // every later start set the whole store aside.
    if (nestedDeeperThan(*value, kMaxJsonDepth)) {
        reportError(console_, "not storing \"" + std::string(key) + "\": it nests deeper than " +
                                  std::to_string(kMaxJsonDepth) + " levels");
        return;
    }
    auto it = entries_.find(key);
    // Several screens write what is already stored every time they show (the calculator marks
    // "intro" on each load): nothing changes, so nothing is written and synced, unless the last
    // write failed and this one may bring the file up to date.
    if (!behindFile_ && it != entries_.end() && identical(it->second.value, *value))
        return;
    if (it == entries_.end())
        it = entries_.emplace(std::string(key), PreferenceDocument::Member{}).first;
    it->second.value = std::move(*value);
    it->second.encoded.clear();
    save();
}

void PreferenceStore::remove(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        return;
    entries_.erase(it);
    save();
}

bool PreferenceStore::persistent() const {
    return file_ && file_->writable();
}

void PreferenceStore::save() {
    if (!persistent())
        return;
    behindFile_ = !file_->save(PreferenceDocument::assemble(entries_));
}

} // namespace velmora
