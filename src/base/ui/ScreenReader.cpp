/*
 * Builds accessibility events on the stack and hands them to Qt within the call. Without an item,
 * or while accessibility is inactive, the methods return before doing any work.
 */
#include "base/ui/ScreenReader.h"

#include <QAccessible>
#include <QQuickItem>

#include <algorithm>

namespace velmora {

void ScreenReader::shown(QQuickItem* item) const {
    if (!item || !QAccessible::isActive())
        return;
    QAccessibleEvent event(item, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void ScreenReader::enabledChanged(QQuickItem* item) const {
    if (!item || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    // The flag names the state that changed, not its new value, so it is set for enabling and
    // disabling alike.
    changed.disabled = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
}

void ScreenReader::textChanged(QQuickItem* field, const QString& before,
                               const QString& after) const {
    if (!field || before == after || !QAccessible::isActive())
        return;
    // The changed middle: what the two texts do not share at their start and end.
    qsizetype start = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    // The bound keeps the shared end from overlapping the shared start: "aa" to "aaa" gives start
    // 2 and end 0, so one "a" is inserted at 2.
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    const QString removed = before.mid(start, before.size() - start - end);
    const QString inserted = after.mid(start, after.size() - start - end);
    // Removal is told first, since both events count from start: "12" to "15" removes "2" at 1,
    // then inserts "5" at 1.
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(field, static_cast<int>(start), removed);
        QAccessible::updateAccessibility(&event);
    }
    if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(field, static_cast<int>(start), inserted);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace velmora
