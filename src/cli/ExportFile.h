#pragma once
// How velmora-calc writes an export: to a temporary file beside the destination, flushed to
// the disk and renamed into place, so that a failure (a full disk) leaves whatever was there
// whole and no torn file behind. An existing destination is replaced only when asked, and a
// symbolic link there is replaced itself, never written through to what it points to.

#include <functional>
#include <string>

namespace velmora::cli {

// `write` fills the temporary file at the path it is given; false, with `error` set, when it
// could not. False, with `error` set, when the export is not in place.
bool writeExportFile(
    const std::string& path, bool replace,
    const std::function<bool(const std::string& temporary, std::string& error)>& write,
    std::string& error);

} // namespace velmora::cli
