#pragma once
// Writing a file the person named (an export, a saved picture) whole or not at all: the content
// goes to a temporary file beside the destination, is flushed to the disk, and only then is
// renamed into place. A failure at any step (a full disk above all) leaves whatever was there
// untouched and no temporary file behind. A symbolic link at the destination is replaced
// itself, never written through to what it points to; a device, pipe or folder there is never
// replaced.

#include <string>
#include <string_view>

namespace velmora {

enum class WholeFileWrite {
    written,
    exists,   // something is there and replacing was not allowed
    notAFile, // a device, pipe, socket or folder is there
    failed,   // the system refused (`reason` says why)
};

// Writes `content` to `path`; `reason` is set for every outcome but written ("No space left on
// device", "it exists", "it is not a regular file").
WholeFileWrite writeWholeFile(const std::string& path, std::string_view content,
                              bool replaceExisting, std::string& reason);

// write(2) until all of `text` is written; false (errno set) when the system refused.
bool writeAll(int fd, std::string_view text);

} // namespace velmora
