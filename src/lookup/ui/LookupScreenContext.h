#pragma once
// The lookup screens on Qt Quick.
//
// LookupScreens, made once by the composition root, creates the search screen's controller
// GSTverfyVC and My GSTIN's MyGSTVC for whoever opens them; GSTverfyVC creates the details
// screen's PageViewVC and MyGSTVC the QR sheet's GSTQRVC. Each is handed to its QML page, which
// destroys it when the page goes (base/ui/HandOver.h); answers that arrive later find nothing
// to change. Rules, storage and services are the core's; the controllers turn them into
// properties, models and signals.

#include "base/MainQueue.h"
#include "base/PlatformUi.h"
#include "base/PreferenceStore.h"
#include "base/UsageReporter.h"
#include "lookup/FilingHistory.h"
#include "lookup/TaxpayerLookup.h"

namespace velmora {

// What every lookup screen works with; all of it outlives the screens.
struct LookupScreenContext {
    PreferenceStore& store;
    MainQueue& queue;
    PlatformUi& ui;
    UsageReporter& reporter;
    const TaxpayerLookup& lookup;
    const FilingHistory& filings;
    // The device idiom: sizes and the share sheet's anchor differ on a tablet.
    bool tablet = false;
};

} // namespace velmora
