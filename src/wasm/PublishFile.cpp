#include "base/PublishFile.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace velmora {

// Node.js's file system, as emscripten reaches it, has neither a rename that refuses to replace
// nor hard links: a destination that appears between the look and the rename is replaced.
bool publishFile(const std::string& temporary, const std::string& path, bool replace) {
    struct stat existing {};
    if (!replace && ::lstat(path.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace velmora
