/*
 * Splits the time into a calendar day and the time since that day began, then prints both
 * zero-padded.
 */
#include "base/IsoTime.h"

#include <cstdio>

namespace velmora {

std::string formatIsoTimeUtc(std::chrono::sys_time<std::chrono::milliseconds> time) {
    using namespace std::chrono;
    // floor rounds towards the past, so one millisecond before 1970 gives
    // 1969-12-31T23:59:59.999Z.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()),
                  int(clock.subseconds().count()));
    return text;
}

} // namespace velmora
