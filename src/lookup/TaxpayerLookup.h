#pragma once
// GSTIN lookup, the part without screens.
//
// GstinInputRules keeps a GSTIN field to 15 characters and picks its keyboard. TaxpayerLookup
// asks the lookup service for one GSTIN and hands a found answer to its caller; cleanRecord and
// detailValues turn that answer into the stored TaxpayerRecord and the nine detail rows.
// FilingHistory fetches the return filings of a GSTIN (falling back to the overview service)
// into a FilingScreen, and filingRowTexts gives each filing's row. Requests go through
// NetworkManager (JSON over HttpClient, results on the main queue); AFWrapper fetches the remote
// configuration object. Service base addresses and the reachability test are passed in.

#include "lookup/LookupContext.h"
#include "lookup/TaxpayerRecord.h"
#include "lookup/http/CancelToken.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>

namespace velmora {

// How one lookup ended.
enum class LookupOutcome {
    Found,         // the service answered with "status_code" 1
    NotFound,      // the service answered with anything else
    RequestFailed, // no answer that decodes: refused, timed out, no host, TLS, not JSON, too big
    NotSetUp,      // the service address is still a placeholder; nothing was sent
    NoNetwork,     // no route to any network; nothing was sent
};

struct LookupResult {
    LookupOutcome outcome = LookupOutcome::RequestFailed;
    // Found: the finished record.
    nlohmann::json answer;
    // RequestFailed: why, for the console or the command line.
    std::string error;
};

class TaxpayerLookup {
public:
    using OnFound = std::function<void(const TaxpayerRecord& record)>;
    using OnResult = std::function<void(const LookupResult& result)>;

    // A real record is about 1 KiB; a larger one is no taxpayer's, and stored in the saved list
    // it would slow every start and every preference write.
    static constexpr std::size_t kMaxRecordBytes = 64 * 1024;

    // Where a person without a lookup service can still search: the government portal's public
    // taxpayer search, and how to open it (the in-app viewer or the desktop's browser).
    struct PortalSearch {
        std::string address;
        std::function<void(const std::string& address)> open;
    };

    // `lookupServiceBase`: scheme and host of the lookup service, no trailing slash.
    TaxpayerLookup(LookupContext context, std::string lookupServiceBase, PortalSearch portal = {});

    // Starts one lookup of a trimmed GSTIN with the loader up; the loader offers Cancel, which
    // cancels `cancel`. onResult runs on the main queue with the outcome, never once `cancel` is
    // cancelled. When nothing can be sent (NotSetUp, NoNetwork) it runs at once, before this
    // returns false; true means the request was sent. A found answer arrives as a finished
    // record (cleanRecord, done on the network thread); one larger than kMaxRecordBytes as JSON
    // text is no record and counts as NotFound.
    bool lookup(const std::string& gstin, OnResult onResult, CancelToken cancel = {}) const;

    // A lookup on behalf of `screen` (the presenter of the alerts). onFound runs on the main
    // queue with the finished record, only when the service reports it found; every other
    // outcome shows its alert, and a cancelled one shows nothing. Returns lookup()'s answer.
    bool search(const std::string& gstin, const std::string& screen, OnFound onFound) const;

private:
    // Held by copy: an answer may outlive the lookup object that asked.
    static void showFailure(const LookupContext& context, const PortalSearch& portal,
                            const LookupResult& result, const std::string& screen);

    LookupContext context_;
    std::string lookupServiceBase_;
    PortalSearch portal_;
};

// Whether an answer carries the number 1 under "status_code", the services' mark of success.
bool hasSuccessStatus(const nlohmann::json& answer);

} // namespace velmora
