/*
 * Pairs the fixed names of the maker's apps with their store pages from the build settings, in a
 * new list at each call.
 */
#include "tools/MoreApps.h"

namespace velmora {

std::vector<MoreApp> moreApps(const BuildSettings& settings) {
    // Name first, then page: both are strings, so a swapped pair would still compile.
    return {
        {"Ledgerleaf", settings.ledgerleafStorePage},
        {"Stockwise", settings.stockwiseStorePage},
        {"Rupee Diary", settings.rupeeDiaryStorePage},
        {"EMI Planner", settings.emiPlannerStorePage},
        {"Unit Shift", settings.unitShiftStorePage},
        {"Tip Split", settings.tipSplitStorePage},
        {"Scan Desk", settings.scanDeskStorePage},
        {"Quick Quote", settings.quickQuoteStorePage},
        {"Pay Slips", settings.paySlipsStorePage},
        {"Shop Clock", settings.shopClockStorePage},
        {"Coin Counter", settings.coinCounterStorePage},
    };
}

} // namespace velmora
