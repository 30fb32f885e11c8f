#pragma once
// The desktop's home-screen quick actions: the user's desktop entry for Velmora, whose actions
// run `velmora --shortcut TYPE`. Rewritten at every launch so that a changed list replaces the
// old one. An installed Velmora comes with its own entry, so it writes none.

#include "app/QuickActions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The desktop entry's id (its file name without ".desktop"); the same id names the application
// in its AppStream metadata, its icon, and the window to the desktop (the Wayland app id).
const char* desktopId();

// Whether `program` was installed together with a desktop entry of Velmora's, in the
// applications folder of the same installation (../share/applications from bin/).
bool installedWithDesktopEntry(const std::filesystem::path& program);

// $XDG_DATA_HOME, or ~/.local/share.
std::filesystem::path userDataHome();

// One argument of an Exec line, quoted and escaped by the desktop entry rules; none when the
// argument cannot be written there (a line break or another control character).
std::optional<std::string> quoteExecArgument(const std::string& argument);

// The entry's text; none when `program` cannot stand in an Exec line.
std::optional<std::string> desktopEntryText(const std::filesystem::path& program,
                                            const std::vector<QuickAction>& actions);

// Writes <dataHome>/applications/<desktopId()>.desktop when its text differs, through a temporary
// file renamed over the old one. Returns false (and leaves any old file) when it cannot.
bool writeDesktopEntry(const std::filesystem::path& dataHome, const std::string& text);

} // namespace velmora
