#pragma once

#include <string>

namespace velmora {

// Usage analytics: one named event per user action, passed exactly as the caller spells it.
// Never fails visibly; queueing and storage are the implementation's.
class UsageReporter {
public:
    virtual ~UsageReporter() = default;
    virtual void logEvent(const std::string& name) = 0;
};

} // namespace velmora
