#pragma once
// The preference store: Velmora's only persistent state, a flat map from a key (the constants
// of PreferenceKeys.h) to one Value. Reads and writes happen on the main thread; every write is
// visible at once and is on disk (see PreferenceFile) by the time set() or remove() returns.
// One store serves the whole application: the composition root creates it and hands it on.

#include "base/Console.h"
#include "base/PreferenceDocument.h"
#include "base/Value.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class PreferenceFile;

class PreferenceStore {
public:
    struct InMemory {};
    // A store that keeps its values in memory only: for tests that need no restart.
    explicit PreferenceStore(InMemory);
    // The store kept in `folder` (normally configFolder()). When another Velmora process already
    // uses that folder, this store reads what is there and keeps its own changes in memory.
    explicit PreferenceStore(const std::filesystem::path& folder,
                             ConsoleSink console = standardErrorConsole());
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // True when any value is stored under the key, false and 0 included.
    bool has(std::string_view key) const;
    // The typed reads treat a value of another kind as absent.
    bool boolValue(std::string_view key) const;
    std::int64_t integerValue(std::string_view key) const;
    std::optional<std::string> stringValue(std::string_view key) const;
    // The stored value of any kind; callers check the kind they expect.
    std::optional<Value> objectValue(std::string_view key) const;

    // Stores the value, replacing whatever was there; std::nullopt removes the key. A value
    // nested deeper than kMaxJsonDepth is refused (the console says so) and changes nothing.
    void set(std::string_view key, std::optional<Value> value);
    // Removes the key; nothing happens when it is absent.
    void remove(std::string_view key);

    // False for an in-memory store and when another process owns the folder.
    bool persistent() const;

private:
    const Value* find(std::string_view key) const;
    void save();

    std::unique_ptr<PreferenceFile> file_; // before entries_, which it fills
    // Each value keeps its text in the document, so a small write next to a long saved list
    // costs a copy of the list's text, not its encoding.
    PreferenceDocument::Members entries_;
    ConsoleSink console_;
    // The last write failed: the file may lack what the store holds.
    bool behindFile_ = false;
};

} // namespace velmora
