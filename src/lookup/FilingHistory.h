#pragma once

#include "lookup/LookupContext.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace velmora {

// Why a fetch brought no filing list: no network, no source configured in this build, or no
// source that answered.
enum class FilingFailure { NoNetwork, NotSetUp, Unreachable };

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
    // No list will come from this fetch; the screen says so and offers to try again.
    virtual void loadFailed(FilingFailure why) = 0;
};

// Fetches the return filings of a GSTIN from the lookup service, or, when that request fails,
// from the overview service, and appends them to a FilingScreen on the main queue.
class FilingHistory {
public:
    // Base addresses: scheme and host, no trailing slash.
    FilingHistory(LookupContext context, std::string lookupServiceBase,
                  std::string overviewServiceBase);

    // On the main thread. Without a network the "No Internet Connection" alert shows over the
    // screen; otherwise the loader shows until the answer has been handled. A source whose
    // address is a placeholder is not asked; when neither source gave a list the screen is
    // told why (loadFailed).
    void fetch(const std::string& gstin, std::weak_ptr<FilingScreen> screen) const;

private:
    LookupContext context_;
    std::string lookupServiceBase_;
    std::string overviewServiceBase_;
};

} // namespace velmora
