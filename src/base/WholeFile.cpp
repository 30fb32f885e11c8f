/*
 * Writes content to a temporary file next to the destination and publishes it under the final name
 * only after every earlier step has succeeded. The first error is kept through the cleanup and
 * becomes the reason given to the caller.
 */
#include "base/WholeFile.h"

#include "base/PublishFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmora {

bool writeAll(int fd, std::string_view text) {
    // A write may take only part of the text, so the written part is dropped and the rest tried
    // again; an interrupted call is simply repeated. Empty text succeeds without a call.
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

WholeFileWrite writeWholeFile(const std::string& path, std::string_view content,
                              bool replaceExisting, std::string& reason) {
    struct stat existing {};
    // lstat looks at a link itself, so a link to a device counts as a link.
    if (::lstat(path.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
            reason = "it is not a regular file";
            return WholeFileWrite::notAFile;
        }
        if (!replaceExisting) {
            reason = "it exists";
            return WholeFileWrite::exists;
        }
    }
    // mkostemp fills in the X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> name(path.begin(), path.end());
    for (char c : std::string_view(".XXXXXX"))
        name.push_back(c);
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return WholeFileWrite::failed;
    }
    const std::string temporary = name.data();
    // The permissions a newly made file gets, not mkostemp's private ones.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    // errno is saved at once, because close and unlink may change it.
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && !publishFile(temporary, path, replaceExisting)) {
        ok = false;
        error = errno;
    }
    if (ok)
        return WholeFileWrite::written;
    ::unlink(temporary.c_str());
    // A destination that appeared after the first check gets the same outcome as one found there.
    if (error == EEXIST) {
        reason = "it exists";
        return WholeFileWrite::exists;
    }
    reason = std::strerror(error);
    return WholeFileWrite::failed;
}

} // namespace velmora
