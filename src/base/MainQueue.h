#pragma once
// The main queue: the one thread that touches screens, the preference store and the usage
// reporter. Work that finishes elsewhere (network completions) is handed over with post().
// The application runs it on the Qt event loop; tests use ManualQueue with a virtual clock.

#include <functional>

namespace velmora {

class MainQueue {
public:
    using Task = std::function<void()>;
    virtual ~MainQueue() = default;

    // Runs task on the main thread soon after the caller returns; safe from any thread.
    virtual void post(Task task) = 0;
    // Runs task on the main thread once `seconds` have passed; safe from any thread.
    virtual void postAfter(double seconds, Task task) = 0;
};

} // namespace velmora
