#pragma once
// A real file system with no room left: a tmpfs of 64 KiB mounted on a temporary folder, into
// which a test puts its files and then fills the rest. Mounting needs root (or CAP_SYS_ADMIN);
// without it mounted() is false and why() says so, for the test to skip.

#include "support/TemporaryFolder.h"

#include <filesystem>
#include <string>

namespace velmora {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return folder_.path(); }

    // Takes every block still free (a file "filler"); true when not one byte more fits.
    bool fill();

private:
    TemporaryFolder folder_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace velmora
