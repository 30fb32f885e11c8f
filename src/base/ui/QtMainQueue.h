#pragma once

#include "base/MainQueue.h"

#include <QObject>
#include <QPointer>

namespace velmora {

// The main queue on the Qt event loop of the thread that created it (the GUI thread). post and
// postAfter may be called from any thread; tasks run on the GUI thread in posting order, and a
// task still pending when the queue is destroyed never runs.
class QtMainQueue final : public MainQueue {
public:
    QtMainQueue();
    ~QtMainQueue() override;
    QtMainQueue(const QtMainQueue&) = delete;
    QtMainQueue& operator=(const QtMainQueue&) = delete;

    void post(Task task) override;
    void postAfter(double seconds, Task task) override;

private:
    // Lives on the GUI thread; queued calls and timers aimed at it die with it.
    QObject* context_;
};

} // namespace velmora
