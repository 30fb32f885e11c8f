/*
 * Judges an edit of a rate field by working out what it inserted, then putting that text, the old
 * and new texts and the sign to RateEntryRules. The answer is Acceptable or Invalid, never
 * Intermediate.
 */
#include "settings/ui/RateFieldValidator.h"

#include "settings/RateEntryRules.h"

#include <algorithm>

namespace velmora {

QString RateFieldValidator::insertedText(const QString& current, const QString& proposed) {
    const qsizetype shorter = std::min(current.size(), proposed.size());
    qsizetype front = 0;
    while (front < shorter && current[front] == proposed[front])
        ++front;
    qsizetype back = 0;
    // The limit keeps the end match off characters already matched at the front: "11" to "111"
    // gives front 2, back 0 and inserted "1".
    while (back < shorter - front &&
           current[current.size() - 1 - back] == proposed[proposed.size() - 1 - back])
        ++back;
    // A pure deletion inserts nothing, so "18" to "1" gives an empty text.
    return proposed.mid(front, proposed.size() - front - back);
}

QValidator::State RateFieldValidator::validate(QString& input, int&) const {
    // The field showing its own text (when it loads or is reset) is no edit.
    if (input == current_)
        return Acceptable;
    const std::string typed = insertedText(current_, input).toStdString();
    // A sign that does not start with '-', an empty one included, counts as plus.
    const char sign = sign_.startsWith('-') ? '-' : '+';
    const bool accepted = RateEntryRules::isDecimalPadText(typed) &&
                          RateEntryRules::isRateEditAccepted(current_.toStdString(),
                                                             input.toStdString(), typed, sign);
    return accepted ? Acceptable : Invalid;
}

} // namespace velmora
