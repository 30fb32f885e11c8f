#pragma once
// How the window is drawn. Qt Quick draws with OpenGL by default; on a machine without a GPU
// that OpenGL is Mesa's software rasterizer, which costs more start-up time and memory than
// Qt Quick's own software renderer for the same picture. So: the software renderer when no GPU
// render node exists or software GL is forced, unless the user chose a backend.

#include <string>

namespace velmora {

struct RenderingFacts {
    std::string platform;          // the Qt platform plugin ("xcb", "wayland", "offscreen", ...)
    bool backendChosen = false;    // QT_QUICK_BACKEND or QSG_RHI_BACKEND is set
    bool gpuRenderNode = false;    // a /dev/dri/renderD* device exists
    bool softwareGlForced = false; // LIBGL_ALWAYS_SOFTWARE is set to a true value
};

bool preferSoftwareRenderer(const RenderingFacts& facts);

// The facts of this machine, apart from the platform name.
RenderingFacts probeRenderingFacts(std::string platform);

} // namespace velmora
