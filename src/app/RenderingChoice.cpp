/*
 * Gathers facts from the arguments, the environment and /dev/dri, and decides from them whether to
 * draw in software. The two deciding functions read nothing but the RenderingFacts they are given.
 */
#include "app/RenderingChoice.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace velmora {

bool preferSoftwareRenderer(const RenderingFacts& facts) {
    // Comes first, so a chosen backend outweighs the platform and the GPU checks below.
    if (facts.backendChosen)
        return false;
    if (facts.platform == "offscreen" || facts.platform == "minimal")
        return true;
    return !facts.gpuRenderNode || facts.softwareGlForced;
}

bool windowDrawsInSoftware(const RenderingFacts& facts) {
    // preferSoftwareRenderer says false for any chosen backend, even a software one, so
    // softwareChosen is asked separately.
    return facts.softwareChosen || preferSoftwareRenderer(facts);
}

void chooseSoftwareFrameScheduling() {
    // The final 0 keeps a value that is already set.
    setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 0);
}

RenderingFacts probeRenderingFacts(std::string platform) {
    RenderingFacts facts;
    facts.platform = std::move(platform);
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    facts.backendChosen = set("QT_QUICK_BACKEND") || set("QSG_RHI_BACKEND");
    if (const char* backend = std::getenv("QT_QUICK_BACKEND"))
        facts.softwareChosen =
            std::strcmp(backend, "software") == 0 || std::strcmp(backend, "softwarecontext") == 0;
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    facts.softwareGlForced = software && *software && std::strcmp(software, "0") != 0 &&
                             std::strcmp(software, "false") != 0;
    std::error_code ec;
    // With an error code, a missing /dev/dri throws nothing: the loop is skipped and gpuRenderNode
    // stays false.
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().filename().string().rfind("renderD", 0) == 0) {
            facts.gpuRenderNode = true;
            break;
        }
    }
    return facts;
}

std::string requestedPlatform(const std::vector<std::string>& arguments, const char* qpaPlatform) {
    std::string requested = qpaPlatform ? qpaPlatform : "";
    // As Qt reads its own arguments: one dash or two, the last one standing.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            requested = arguments[++i];
    }
    // "wayland;xcb" gives "wayland"; without a separator the whole string stays.
    return requested.substr(0, requested.find_first_of(";:"));
}

} // namespace velmora
