#pragma once
// The User ID of support mails: an opaque identifier of this installation, made once from
// random bits and kept in the preference store. It says nothing about the machine or the person.

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

class PreferenceStore;

// The stored identifier; when there is none yet (or something else is stored under its key), a
// new random one in the form of a version-4 UUID, stored first. `random` gives 64 random bits a
// call; empty means the system's random device.
std::string installationId(PreferenceStore& store,
                           const std::function<std::uint64_t()>& random = {});

} // namespace velmora
