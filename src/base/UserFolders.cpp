/*
 * Works out the per-user folders from the environment, falling back to fixed places under the home
 * folder; it only builds paths and creates nothing.
 */
#include "base/UserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace velmora {
namespace {

std::filesystem::path homeFolder() {
    // An empty HOME counts as unset; the account database is asked next, and the temporary folder
    // is the last resort.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

// The XDG rules ignore a variable that is unset, empty or not an absolute path.
std::filesystem::path xdgFolder(const char* variable, const char* fallbackUnderHome) {
    // With XDG_CONFIG_HOME=/data/cfg the result is /data/cfg/velmora; with "cfg", which is
    // relative, it is .config/velmora under the home folder.
    if (const char* value = std::getenv(variable); value && *value == '/')
        return std::filesystem::path(value) / "velmora";
    return homeFolder() / fallbackUnderHome / "velmora";
}

} // namespace

std::filesystem::path configFolder() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path stateFolder() {
    return xdgFolder("XDG_STATE_HOME", ".local/state");
}

std::filesystem::path dataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path cacheFolder() {
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}

} // namespace velmora
