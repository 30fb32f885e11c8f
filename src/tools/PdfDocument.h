#pragma once
// What a downloaded file must be before a web view shows it: a server's word ("application/pdf",
// a name ending in ".pdf") says nothing of the bytes, and a page saved on disk and opened as a
// local file could read the user's other files.

#include <filesystem>

namespace velmora {

// True when the file at `path` is a regular file whose bytes begin with "%PDF-".
bool beginsAsPdf(const std::filesystem::path& path);

} // namespace velmora
