#pragma once

#include "base/Console.h"
#include "base/MainQueue.h"
#include "base/PlatformUi.h"
#include "lookup/http/NetworkManager.h"
#include "lookup/http/Reachability.h"

namespace velmora {

// What the lookup services lean on. The referenced objects live as long as the application's
// composition root, longer than any request.
struct LookupContext {
    const NetworkManager& network;
    MainQueue& mainQueue;
    PlatformUi& ui;
    ReachabilityCheck reachable;
    ConsoleSink console;
};

} // namespace velmora
