#pragma once
// Heap the main thread is about to need, faulted in by another thread while the main thread
// waits.
//
// Building the home screen right after the launch pause grows the main heap by about 3 MiB, and
// the first touch of each new page is a page fault on the main thread: on a virtual machine about
// 10 µs each, some 7 ms of that build. The pause is a plain sleep of the main thread, so during it
// a helper thread touches that much heap and hands it back to the allocator, which is told to
// keep it for the requests that follow rather than return it to the system.

#include <cstddef>
#include <thread>
#include <vector>

namespace velmora {

class HeapWarmUp {
public:
    // Takes `bytes` from the calling thread's heap, then faults it in and frees it on a thread of
    // its own.
    explicit HeapWarmUp(std::size_t bytes);
    // Waits for that thread: long done by the end of a pause.
    ~HeapWarmUp();

    HeapWarmUp(const HeapWarmUp&) = delete;
    HeapWarmUp& operator=(const HeapWarmUp&) = delete;

private:
    std::vector<void*> blocks_;
    std::thread thread_;
};

} // namespace velmora
