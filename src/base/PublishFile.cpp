#include "base/PublishFile.h"

#include <cstdio>
#include <fcntl.h>

namespace velmora {

bool publishFile(const std::string& temporary, const std::string& path, bool replace) {
    // Without `replace` the destination must still be free, even if something appeared there
    // since it was looked at: the kernel checks and renames in one step.
    return ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(),
                       replace ? 0 : RENAME_NOREPLACE) == 0;
}

} // namespace velmora
