#pragma once

#include "base/MainQueue.h"
#include "base/PlatformUi.h"
#include "lookup/http/ConsoleLog.h"
#include "lookup/http/NetworkManager.h"
#include "lookup/http/Reachability.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace velmora {

// What a fetch fills: the details screen's filing list and its source flag. The screen owns it
// through a shared pointer and the fetch holds it weakly, so an answer that arrives after the
// screen has gone changes nothing.
class FilingScreen {
public:
    virtual ~FilingScreen() = default;

    std::vector<nlohmann::json> fillArray;
    // True when the entries came from the lookup service, false for overview entries.
    bool isFirstCall = false;

    // The name alerts are presented over.
    virtual std::string presenterName() const = 0;
    virtual void reloadRows() = 0;
};

// Fetches the return filings of a GSTIN from the lookup service, or, when that request fails,
// from the overview service, and appends them to a FilingScreen on the main queue.
class FilingHistory {
public:
    // Base addresses: scheme and host, no trailing slash.
    FilingHistory(const NetworkManager& network, MainQueue& mainQueue, PlatformUi& ui,
                  ReachabilityCheck reachable, ConsoleLog console, std::string lookupServiceBase,
                  std::string overviewServiceBase);

    void fetch(const std::string& gstin, std::weak_ptr<FilingScreen> screen) const;

private:
    void fetchOverview(const std::string& gstin, std::weak_ptr<FilingScreen> screen) const;

    const NetworkManager& network_;
    MainQueue& mainQueue_;
    PlatformUi& ui_;
    ReachabilityCheck reachable_;
    ConsoleLog console_;
    std::string lookupServiceBase_;
    std::string overviewServiceBase_;
};

} // namespace velmora
