#include "cli/ExportFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velmora::cli {

namespace {

std::string systemError(const std::string& doing, const std::string& path) {
    return doing + " " + path + ": " + std::strerror(errno);
}

// A new file of our own beside `path`, with the permissions a newly made file gets.
std::string temporaryBeside(const std::string& path, std::string& error) {
    std::vector<char> name(path.begin(), path.end());
    const std::string suffix = ".XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = systemError("cannot write", path);
        return {};
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    return name.data();
}

bool flushToDisk(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool writeExportFile(
    const std::string& path, bool replace,
    const std::function<bool(const std::string& temporary, std::string& error)>& write,
    std::string& error) {
    struct stat existing {};
    if (!replace && ::lstat(path.c_str(), &existing) == 0) {
        error = path + " exists; --force replaces it";
        return false;
    }
    const std::string temporary = temporaryBeside(path, error);
    if (temporary.empty())
        return false;
    bool ok = write(temporary, error);
    if (ok && !flushToDisk(temporary)) {
        ok = false;
        error = systemError("cannot write", path);
    }
    // rename() replaces a link at the destination, never its target; without `replace` the
    // destination must still be free, even if something appeared there meanwhile.
    if (ok && ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(),
                          replace ? 0 : RENAME_NOREPLACE) != 0) {
        ok = false;
        error = errno == EEXIST ? path + " exists; --force replaces it"
                                : systemError("cannot write", path);
    }
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

} // namespace velmora::cli
