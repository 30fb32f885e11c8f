/*
 * Turns tasks into queued calls and timers aimed at one context object, so that the event loop of
 * the thread that created it runs them and deleting the object drops those left.
 */
#include "base/ui/QtMainQueue.h"

#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace velmora {

QtMainQueue::QtMainQueue() : context_(new QObject) {}

QtMainQueue::~QtMainQueue() {
    delete context_;
}

void QtMainQueue::post(Task task) {
    QMetaObject::invokeMethod(context_, std::move(task), Qt::QueuedConnection);
}

void QtMainQueue::postAfter(double seconds, Task task) {
    // Rounded to the nearest millisecond: 0.0004 s gives 0 and takes the plain post path, as zero
    // and negative delays do.
    const int ms = seconds > 0 ? static_cast<int>(std::lround(seconds * 1000)) : 0;
    if (ms == 0) {
        post(std::move(task));
        return;
    }
    if (QThread::currentThread() == context_->thread()) {
        QTimer::singleShot(ms, Qt::PreciseTimer, context_, std::move(task));
        return;
    }
    // A timer must be started on the thread that owns its context, so hop there first.
    QObject* context = context_;
    QMetaObject::invokeMethod(
        context,
        [context, ms, task = std::move(task)]() mutable {
            QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(task));
        },
        Qt::QueuedConnection);
}

} // namespace velmora
