#pragma once
// A folder on disk that keeps one JSON document: the document, its replacement by rename, the
// lock that keeps a second process from writing, and the setting aside of a document that
// cannot be read. The preference store keeps "preferences.json" in one; the kept tape
// "tape.json" in another.

#include "base/Console.h"
#include "base/PreferenceDocument.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

class PreferenceFile {
public:
    // What a document may weigh: far beyond any real one, and small enough that reading it
    // cannot exhaust the memory or hold up the first frame.
    static constexpr std::size_t kMaxPreferencesBytes = 16u << 20;

    // Creates the folder when missing (private to the user) and takes an exclusive advisory
    // lock on it. When another process holds the lock, or the folder cannot be used, the file
    // is read-only: load() still reads the document and save() does nothing; one console line
    // says so.
    // `documentName` is the file's name in the folder; `subject` names what it holds in console
    // lines ("preferences", "the tape"); a document larger than `maxBytes` is not read.
    PreferenceFile(std::filesystem::path folder, ConsoleSink console,
                   std::string documentName = "preferences.json",
                   std::string subject = "preferences",
                   std::size_t maxBytes = kMaxPreferencesBytes);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    bool writable() const { return locked_ && !readOnly_; }
    // Takes the folder's lock, when another process held it at start and has let it go since;
    // true when this file holds the lock.
    bool takeFolderIfFree();
    const std::filesystem::path& documentPath() const { return document_; }

    // The stored values; empty when there is no document yet. A document that cannot be
    // understood is renamed with a time stamp (never deleted), reported on the console, and
    // reads empty; one that cannot even be read leaves the file read-only.
    PreferenceDocument::Members load();

    // The document's text; none when there is none yet, or when it cannot be read (the file
    // is then read-only, so that nothing overwrites what could not be read). A document that
    // is not a regular file (a folder, a device, a pipe) or is larger than the limit is set
    // aside unread.
    std::optional<std::string> loadText();
    // Renames the document with a time stamp (never deletes it) because it is `problem`
    // ("not JSON: ..."), and says so on the console.
    void setAside(const std::string& problem);
    // Where the document was last set aside; none when it never was.
    const std::optional<std::filesystem::path>& setAsideAs() const { return setAsideAs_; }

    // Replaces the document with `text`: written to a temporary file, flushed to the device,
    // renamed over the old document, and the folder flushed, so that the document on disk is
    // always either the old or the new one. Returns false (and reports once until a save
    // succeeds again) when the disk refused.
    bool save(std::string_view text);
    // Why the last save failed, as a person reads it ("disk full"); empty after a success.
    const std::string& saveFailure() const { return saveFailure_; }

private:
    std::filesystem::path folder_;
    std::string subject_;
    std::filesystem::path document_;
    std::filesystem::path temporary_;
    ConsoleSink console_;
    std::size_t maxBytes_;
    int folderFd_ = -1;
    bool locked_ = false;
    // The document could not be read or set aside: saving would overwrite it.
    bool readOnly_ = false;
    bool lastSaveFailed_ = false;
    std::string saveFailure_;
    std::optional<std::filesystem::path> setAsideAs_;
};

} // namespace velmora
