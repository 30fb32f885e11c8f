#pragma once

namespace velmora {

// Milliseconds since this process was started by the kernel (so the time spent loading shared
// libraries counts), to the kernel's tick (usually 10 ms); negative when unknown.
double millisecondsSinceProcessStart();

} // namespace velmora
