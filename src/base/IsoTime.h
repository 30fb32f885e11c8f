#pragma once

#include <chrono>
#include <string>

namespace velmora {

// "2019-07-01T09:30:00.250Z": the time in UTC with milliseconds, as logs and JSON carry it.
std::string formatIsoTimeUtc(std::chrono::sys_time<std::chrono::milliseconds> time);

} // namespace velmora
