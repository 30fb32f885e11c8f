#include "app/RenderingChoice.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace velmora {

bool preferSoftwareRenderer(const RenderingFacts& facts) {
    if (facts.backendChosen)
        return false;
    if (facts.platform == "offscreen" || facts.platform == "minimal")
        return true;
    return !facts.gpuRenderNode || facts.softwareGlForced;
}

RenderingFacts probeRenderingFacts(std::string platform) {
    RenderingFacts facts;
    facts.platform = std::move(platform);
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    facts.backendChosen = set("QT_QUICK_BACKEND") || set("QSG_RHI_BACKEND");
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    facts.softwareGlForced = software && *software && std::strcmp(software, "0") != 0 &&
                             std::strcmp(software, "false") != 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().filename().string().rfind("renderD", 0) == 0) {
            facts.gpuRenderNode = true;
            break;
        }
    }
    return facts;
}

} // namespace velmora
