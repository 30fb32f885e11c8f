#pragma once

#include <thread>

namespace velmora {

// Reads the system's font list on a thread of its own while the main thread builds the window:
// fontconfig parses its configuration and caches the first time, milliseconds the launch
// image's text would otherwise wait for. The font database is shared by every thread and
// guards itself; text needing it before the thread is done waits for it. Joined on destruction.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread thread_;
};

} // namespace velmora
