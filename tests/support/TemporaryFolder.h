#pragma once

#include <filesystem>

namespace velmora {

// A fresh, private folder under the system's temporary folder, removed with everything in it
// when this object goes away. For tests that need a preference folder or a log file.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace velmora
