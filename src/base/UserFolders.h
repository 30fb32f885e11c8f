#pragma once
// Where Velmora keeps its files, following the XDG base-directory rules.

#include <filesystem>

namespace velmora {

// $XDG_CONFIG_HOME/velmora, or ~/.config/velmora: the preference store's folder.
std::filesystem::path configFolder();
// $XDG_STATE_HOME/velmora, or ~/.local/state/velmora: the usage-event log's folder.
std::filesystem::path stateFolder();
// $XDG_DATA_HOME/velmora, or ~/.local/share/velmora: the kept tape's folder.
std::filesystem::path dataFolder();
// $XDG_CACHE_HOME/velmora, or ~/.cache/velmora.
std::filesystem::path cacheFolder();

} // namespace velmora
