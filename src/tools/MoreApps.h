#pragma once
// The maker's other apps that the more-apps card turns in its carousel. Each name also names
// the app's icon; the store pages are build settings.

#include "base/BuildSettings.h"

#include <string>
#include <vector>

namespace velmora {

struct MoreApp {
    std::string name;
    std::string storePage;
};

std::vector<MoreApp> moreApps(const BuildSettings& settings);

} // namespace velmora
