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

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>

namespace velmora {

class TaxpayerLookup {
public:
    using OnFound = std::function<void(const TaxpayerRecord& record)>;

    // A real record is about 1 KiB; a larger one is no taxpayer's, and stored in the saved list
    // it would slow every start and every preference write.
    static constexpr std::size_t kMaxRecordBytes = 64 * 1024;

    // `lookupServiceBase`: scheme and host of the lookup service, no trailing slash.
    TaxpayerLookup(LookupContext context, std::string lookupServiceBase);

    // Looks up a trimmed GSTIN on behalf of `screen` (the presenter of the alerts). onFound runs
    // on the main queue with the answer as a finished record (cleanRecord, done on the network
    // thread), only when the service reports it found and the record is at most kMaxRecordBytes
    // as JSON text; every other outcome shows "Invalid GSTIN". Returns false, after the "No
    // Internet Connection" alert, when there is no network; true when the request was sent.
    bool search(const std::string& gstin, const std::string& screen, OnFound onFound) const;

private:
    LookupContext context_;
    std::string lookupServiceBase_;
};

// Whether an answer carries the number 1 under "status_code", the services' mark of success.
bool hasSuccessStatus(const nlohmann::json& answer);

} // namespace velmora
