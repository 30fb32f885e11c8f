#pragma once
// How the window is drawn. Qt Quick draws with OpenGL by default; on a machine without a GPU
// that OpenGL is Mesa's software rasterizer, which costs more start-up time and memory than
// Qt Quick's own software renderer for the same picture. So: the software renderer when no GPU
// render node exists or software GL is forced, unless the user chose a backend.

#include <string>
#include <vector>

namespace velmora {

struct RenderingFacts {
    std::string platform;          // the Qt platform plugin ("xcb", "wayland", "offscreen", ...)
    bool backendChosen = false;    // QT_QUICK_BACKEND or QSG_RHI_BACKEND is set
    bool gpuRenderNode = false;    // a /dev/dri/renderD* device exists
    bool softwareGlForced = false; // LIBGL_ALWAYS_SOFTWARE is set to a true value
    bool softwareChosen = false;   // QT_QUICK_BACKEND names Qt Quick's software renderer
};

bool preferSoftwareRenderer(const RenderingFacts& facts);

// Whether the window draws in software, by the choice above or by the user's.
bool windowDrawsInSoftware(const RenderingFacts& facts);

// How a window drawn in software schedules its frames, unless the user's environment says: a
// change is drawn as soon as the main thread is free, not after the platform's 5 ms update
// timer; idle, nothing is drawn. (Qt Quick's threaded software loop showed a typed key sooner
// still, but Qt 6.4 can hang on quit with it, waiting for its render thread.)
void chooseSoftwareFrameScheduling();

// The facts of this machine, apart from the platform name.
RenderingFacts probeRenderingFacts(std::string platform);

// The platform plugin asked for, told before the application object exists (the choice has to be
// made before then, see prepareWebEngine): the `-platform` argument, else the first choice in
// QT_QPA_PLATFORM (`qpaPlatform`, may be null), without the plugin's options; empty for the
// desktop's own.
std::string requestedPlatform(const std::vector<std::string>& arguments, const char* qpaPlatform);

} // namespace velmora
