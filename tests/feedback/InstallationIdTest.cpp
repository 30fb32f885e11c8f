/*
 * Checks the identifier that marks one installation. The first call makes a random version 4 UUID
 * and saves it in the preference store, and later calls read it back, even after the store is
 * reopened from the same folder. Passing a random source in place of the default makes the result
 * predictable.
 */
#include "feedback/InstallationId.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <regex>

using velmora::installationId;
using velmora::PreferenceStore;
using velmora::TemporaryFolder;
using velmora::Value;
namespace PreferenceKey = velmora::PreferenceKey;

TEST(InstallationId, IsARandomVersion4UuidMadeOnceAndKept) {
    TemporaryFolder folder;
    std::string first;
    {
        // The inner scope destroys this store before the folder is opened again, so the second
        // read has to come from what was saved.
        PreferenceStore store(folder.path());
        first = installationId(store);
        EXPECT_TRUE(std::regex_match(
            first,
            std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
            << first;
        EXPECT_EQ(store.stringValue(PreferenceKey::installationId), first);
        EXPECT_EQ(installationId(store), first);
    }
    PreferenceStore reopened(folder.path());
    EXPECT_EQ(installationId(reopened), first);

    PreferenceStore other(PreferenceStore::InMemory{});
    EXPECT_NE(installationId(other), first);
}

TEST(InstallationId, TakesItsBitsFromTheRandomSource) {
    PreferenceStore store(PreferenceStore::InMemory{});
    // Two 64-bit words fill the 32 digits in order, and only the version and variant bits are
    // overwritten: CDEF becomes 4DEF, and FEDC becomes BEDC because its top two bits are set to
    // 10. The array holds just two words, so the source may be called at most twice.
    std::uint64_t words[] = {0x0123456789ABCDEFULL, 0xFEDCBA9876543210ULL};
    int next = 0;
    EXPECT_EQ(installationId(store, [&] { return words[next++]; }),
              "01234567-89AB-4DEF-BEDC-BA9876543210");
}

TEST(InstallationId, ReplacesAValueOfAnotherKind) {
    PreferenceStore store(PreferenceStore::InMemory{});
    for (const Value& wrong : {Value(std::int64_t{42}), Value(""), Value(true)}) {
        store.set(PreferenceKey::installationId, wrong);
        const std::string id = installationId(store, [] { return std::uint64_t{0}; });
        EXPECT_EQ(id, "00000000-0000-4000-8000-000000000000");
        EXPECT_EQ(store.stringValue(PreferenceKey::installationId), id);
    }
}
