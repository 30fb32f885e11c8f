#include "app/HeapWarmUp.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace velmora;

namespace {

// What is measured needs glibc's own allocator, not a sanitizer's.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define VELMORA_OWN_ALLOCATOR 1
#endif

#if defined(VELMORA_OWN_ALLOCATOR)
long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}
#endif

} // namespace

// What the warm-up is for: memory the main thread takes afterwards is already faulted in, instead
// of faulting page by page (2 MiB is 512 pages).
TEST(HeapWarmUp, LaterAllocationsOnTheSameThreadFindTheirPagesFaultedIn) {
#if !defined(VELMORA_OWN_ALLOCATOR)
    GTEST_SKIP() << "needs glibc's own allocator";
#else
    { const HeapWarmUp warm(4 * 1024 * 1024); }

    constexpr std::size_t block = 32 * 1024;
    std::vector<void*> taken;
    const long before = minorFaults();
    for (std::size_t bytes = 0; bytes < 2 * 1024 * 1024; bytes += block) {
        taken.push_back(std::malloc(block));
        ASSERT_NE(taken.back(), nullptr);
        std::memset(taken.back(), 1, block);
    }
    const long faults = minorFaults() - before;
    for (void* p : taken)
        std::free(p);
    EXPECT_LT(faults, 64);
#endif
}
