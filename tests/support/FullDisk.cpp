/*
 * Mounts a tiny tmpfs over a temporary folder and uses up its space, so that writes there fail
 * with ENOSPC.
 */
#include "support/FullDisk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace velmora {

FullDisk::FullDisk() {
    if (::mount("tmpfs", folder_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=64k,mode=0700") == 0)
        mounted_ = true;
    else
        why_ = std::string("cannot mount a small tmpfs (needs root): ") + std::strerror(errno);
}

FullDisk::~FullDisk() {
    // Detaching works even while files inside are still open. It has to come before folder_ is
    // destroyed, which removes the directory underneath.
    if (mounted_)
        ::umount2(folder_.path().c_str(), MNT_DETACH);
}

bool FullDisk::fill() {
    const std::filesystem::path filler = folder_.path() / "filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    static const char block[4096] = {};
    // Whole blocks first, then single bytes into the last partly used one.
    for (std::size_t size = sizeof block; size > 0; size /= 2)
        while (::write(fd, block, size) == static_cast<ssize_t>(size)) {
        }
    // Only ENOSPC counts as full; another write error gives false.
    const bool full = ::write(fd, block, 1) < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

} // namespace velmora
