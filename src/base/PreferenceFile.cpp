/*
 * Keeps one document on disk so that an interrupted write leaves the old or the new text, not a
 * mixture. The constructor prepares the folder and tries for its lock; after that, writable()
 * decides whether anything on disk may be changed. Loading fetches the text, decodes it, and moves
 * a document it cannot use out of the way. Saving writes a temporary file and renames it over the
 * document. A failed read or a failed move makes the object read-only for the rest of its life,
 * even if the lock is gained later.
 */
#include "base/PreferenceFile.h"

#include "base/WholeFile.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

std::string systemError(const std::string& doing, const std::filesystem::path& path) {
    return doing + " " + path.string() + ": " + std::strerror(errno);
}

// Reads to the end, or to one byte past `limit`.
bool readAll(int fd, std::string& out, std::size_t limit) {
    char buffer[1 << 16];
    // Each pass may add up to 65536 bytes, so `out` can end well beyond `limit`; the caller must
    // compare sizes to tell an oversized file from a complete one.
    while (out.size() <= limit) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived, so it is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// errno as a person reads it in a sentence.
std::string failureReason(int error) {
    if (error == ENOSPC || error == EDQUOT)
        return "disk full";
    std::string text = std::strerror(error);
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string mebibytes(std::size_t bytes) {
    // The shift drops any fraction: 16777216 bytes give "16 MiB", and so would a few bytes more.
    return std::to_string(bytes >> 20) + " MiB";
}

// "20240131-093000" in UTC, for the name of a document set aside.
std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

} // namespace

PreferenceFile::PreferenceFile(std::filesystem::path folder, ConsoleSink console,
                               std::string documentName, std::string subject, std::size_t maxBytes)
    : folder_(std::move(folder)), subject_(std::move(subject)), document_(folder_ / documentName),
      temporary_(folder_ / (documentName + ".tmp")), console_(std::move(console)),
      maxBytes_(maxBytes) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // An existing folder counts as success too, so its permissions are tightened at each start.
    if (!error)
        ::chmod(folder_.c_str(), 0700);
    folderFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // With no descriptor, locked_ stays false, which makes every later save() return false.
    if (folderFd_ < 0) {
        reportError(console_, systemError("cannot open the folder", folder_) + "; " + subject_ +
                                  " will not be saved");
        return;
    }
    // LOCK_NB makes a held lock fail at once instead of stalling the start. The lock lasts as long
    // as folderFd_ stays open, so the descriptor must be kept.
    locked_ = ::flock(folderFd_, LOCK_EX | LOCK_NB) == 0;
    if (!locked_)
        reportError(console_, "the folder " + folder_.string() +
                                  " is in use by another Velmora process; changes to " + subject_ +
                                  " made in this one will not be saved");
}

PreferenceFile::~PreferenceFile() {
    if (folderFd_ >= 0)
        ::close(folderFd_); // releases the lock
}

// Tries the lock again on the descriptor opened at construction. A true result does not promise
// that save() will work, because readOnly_ is left as it was.
bool PreferenceFile::takeFolderIfFree() {
    if (locked_ || folderFd_ < 0)
        return locked_;
    locked_ = ::flock(folderFd_, LOCK_EX | LOCK_NB) == 0;
    if (locked_ && console_)
        console_("the folder " + folder_.string() +
                 " is no longer in use by another Velmora process; " + subject_ +
                 " will be saved from now on");
    return locked_;
}

std::optional<std::string> PreferenceFile::loadText() {
    std::string content;
    // Without blocking: a pipe in the document's place would wait for a writer for ever.
    int fd = ::open(document_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A missing document is the normal first start: nothing is reported and saving stays allowed.
    if (fd < 0 && errno == ENOENT)
        return std::nullopt;
    struct stat info {};
    bool ok = fd >= 0 && ::fstat(fd, &info) == 0;
    std::string refusal;
    // The refusal texts complete the sentence "the document ... is ..." that setAside() builds.
    if (ok && !S_ISREG(info.st_mode))
        refusal = "not a regular file";
    else if (ok && static_cast<std::uintmax_t>(info.st_size) > maxBytes_)
        refusal = "larger than " + mebibytes(maxBytes_);
    if (ok && refusal.empty()) {
        // Clears O_NONBLOCK, needed only for the open, now that the file is known to be regular.
        ok = ::fcntl(fd, F_SETFL, 0) == 0 && readAll(fd, content, maxBytes_);
        if (ok && content.size() > maxBytes_) // it grew while it was read
            refusal = "larger than " + mebibytes(maxBytes_);
    }
    // Reported before the close below, which could change the errno that systemError() reads.
    if (!ok)
        reportError(console_,
                    systemError("cannot read", document_) + "; starting with empty " + subject_);
    if (fd >= 0)
        ::close(fd);
    if (!ok) {
        readOnly_ = true; // saving would overwrite what could not be read
        return std::nullopt;
    }
    if (!refusal.empty()) {
        setAside(refusal);
        return std::nullopt;
    }
    return content;
}

PreferenceDocument::Members PreferenceFile::load() {
    std::optional<std::string> content = loadText();
    if (!content)
        return {};
    std::string problem;
    auto members = PreferenceDocument::decode(*content, problem);
    if (members)
        return std::move(*members);
    // The text was readable but not understood, so it is moved away and saving can go on under the
    // usual name.
    setAside(problem);
    return {};
}

void PreferenceFile::setAside(const std::string& problem) {
    std::string description = "the document " + document_.string() + " is " + problem;
    // Without the right to write, the document stays where it is, since another process may be
    // using it.
    if (!writable()) {
        reportError(console_, description + "; starting with empty " + subject_);
        return;
    }
    std::filesystem::path aside = document_;
    aside += ".unreadable-" + timeStamp();
    // rename() would silently replace an earlier set-aside document, and the stamp only resolves
    // seconds. A second one within the same second therefore gets a suffix, as in
    // "20240131-093000-2".
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = document_;
        aside += ".unreadable-" + timeStamp() + "-" + std::to_string(n);
    }
    if (::rename(document_.c_str(), aside.c_str()) != 0) {
        reportError(console_, description + "; " + systemError("cannot rename", document_) +
                                  "; starting with empty " + subject_ + " that will not be saved");
        readOnly_ = true; // saving would overwrite the only copy
        return;
    }
    reportError(console_, description + "; moved it to " + aside.string() +
                              " and started with empty " + subject_);
    setAsideAs_ = aside;
}

bool PreferenceFile::save(std::string_view text) {
    // This refusal only fills saveFailure_; the console was told when the lock or the read failed.
    if (!writable()) {
        saveFailure_ = "it is in use by another Velmora or could not be read";
        return false;
    }
    // Always a fresh file of our own: a leftover (perhaps readable by others) or a planted
    // symlink must neither lend the document its permissions nor redirect the write.
    // Should the leftover refuse to go, O_EXCL fails the write below.
    ::unlink(temporary_.c_str());
    int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The data must reach the device before the rename, or a power cut could leave the document's
    // name on an incomplete file.
    bool ok = fd >= 0 && writeAll(fd, text) && ::fdatasync(fd) == 0;
    std::string failure = ok ? "" : systemError("cannot write", temporary_);
    int error = ok ? 0 : errno;
    // close() can still deliver a write error, so the document is replaced only after it succeeds.
    // An earlier failure keeps its own message.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        failure = systemError("cannot write", temporary_);
        error = errno;
    }
    // Both names lie in the same folder, so the rename stays within one file system and swaps the
    // document in one step.
    if (ok && ::rename(temporary_.c_str(), document_.c_str()) != 0) {
        ok = false;
        failure = systemError("cannot replace", document_);
        error = errno;
    }
    if (ok) {
        ::fsync(folderFd_); // makes the rename itself durable
        lastSaveFailed_ = false;
        saveFailure_.clear();
        return true;
    }
    saveFailure_ = failureReason(error);
    ::unlink(temporary_.c_str());
    // During a run of failures only the first reaches the console; a success resets the flag, so a
    // later failure is reported again.
    if (!lastSaveFailed_)
        reportError(console_,
                    failure + "; changes to " + subject_ + " are kept until the next save");
    lastSaveFailed_ = true;
    return false;
}

} // namespace velmora
