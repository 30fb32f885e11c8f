#pragma once
// What a desktop says about itself for support mails: the hardware's model name and the
// distribution's version.

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// The first non-empty model name among `sources` (files holding one name, such as the
// firmware's product name), trimmed; "" when none has one.
std::string readMachineModel(const std::vector<std::filesystem::path>& sources = {
                                 "/sys/class/dmi/id/product_name",
                                 "/sys/firmware/devicetree/base/model"});

// VERSION_ID of the first os-release file among `sources` that exists, without its quotes;
// "" when it has none.
std::string readOsVersionId(const std::vector<std::filesystem::path>& sources = {
                                "/etc/os-release", "/usr/lib/os-release"});

} // namespace velmora
