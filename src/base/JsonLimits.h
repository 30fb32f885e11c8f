#pragma once

namespace velmora {

// Nesting deeper than this is refused wherever JSON comes in (answers of the services, the
// preference document): decoding, copying, encoding and freeing a value recurse once per level,
// so a small file or body of brackets would otherwise exhaust the stack. Real answers and
// settings nest a handful of levels.
inline constexpr int kMaxJsonDepth = 256;

} // namespace velmora
