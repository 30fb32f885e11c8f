#include "app/HeapWarmUp.h"

#include <cstdlib>
#include <cstring>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora {

namespace {

// Under the allocator's mmap threshold (128 KiB), so the blocks come from the heap itself and
// what is freed stays in it.
constexpr std::size_t kBlockBytes = 64 * 1024;

} // namespace

HeapWarmUp::HeapWarmUp(std::size_t bytes) {
#if defined(__GLIBC__)
    // By default glibc returns a free heap top beyond 128 KiB to the system at once, faulted
    // pages and all.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
#endif
    for (std::size_t taken = 0; taken < bytes; taken += kBlockBytes)
        if (void* block = std::malloc(kBlockBytes))
            blocks_.push_back(block);
    auto faultInAndFree = [this] {
        for (void* block : blocks_)
            std::memset(block, 0, kBlockBytes);
        for (void* block : blocks_)
            std::free(block);
    };
    try {
        thread_ = std::thread(faultInAndFree);
    } catch (const std::system_error&) {
        // No thread to spare: the memory goes back untouched, as if never taken.
        for (void* block : blocks_)
            std::free(block);
    }
}

HeapWarmUp::~HeapWarmUp() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace velmora
