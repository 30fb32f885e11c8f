#pragma once
// The last step of writing a file whole: the finished temporary file takes the destination's
// name. The desktop's and the WebAssembly build's file systems do this differently, so each build
// has its own PublishFile.cpp (src/base and src/wasm).

#include <string>

namespace velmora {

// Renames `temporary` to `path`, replacing a link there rather than writing through it. Without
// `replace`, fails with errno EEXIST when something already stands at `path`. False, errno set,
// when it fails.
bool publishFile(const std::string& temporary, const std::string& path, bool replace);

} // namespace velmora
