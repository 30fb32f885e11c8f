/*
 * Returns the stored installation identifier, or makes a random UUID and stores it so that later
 * calls give the same one. A stored empty string counts as absent.
 */
#include "feedback/InstallationId.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <cstdio>
#include <random>

namespace velmora {

namespace {

std::uint64_t systemRandom() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::string uuidText(std::uint64_t high, std::uint64_t low) {
    // Version 4 (random) and the RFC 4122 variant.
    high = (high & ~0xF000ULL) | 0x4000ULL;
    // Only the top two bits are fixed, so the fourth group starts with 8, 9, A or B. Two zero
    // inputs give 00000000-0000-4000-8000-000000000000.
    low = (low & ~(0xC000ULL << 48)) | (0x8000ULL << 48);
    // 32 digits, four hyphens and the terminating null.
    char text[37];
    std::snprintf(text, sizeof text, "%08X-%04X-%04X-%04X-%012llX",
                  static_cast<unsigned>(high >> 32), static_cast<unsigned>((high >> 16) & 0xFFFF),
                  static_cast<unsigned>(high & 0xFFFF), static_cast<unsigned>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return text;
}

} // namespace

std::string installationId(PreferenceStore& store, const std::function<std::uint64_t()>& random) {
    if (auto stored = store.stringValue(PreferenceKey::installationId); stored && !stored->empty())
        return *stored;
    const auto next = random ? random : std::function<std::uint64_t()>(systemRandom);
    // Drawn in its own statement so that the first number is always the high half, which keeps the
    // result predictable for a given random source.
    const std::uint64_t high = next();
    std::string id = uuidText(high, next());
    store.set(PreferenceKey::installationId, Value(id));
    return id;
}

} // namespace velmora
