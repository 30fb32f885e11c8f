/*
 * Gives no Intermediate state: a partly typed GSTIN is already Acceptable, and a refused edit is
 * Invalid.
 */
#include "lookup/ui/GstinValidator.h"

#include "lookup/GstinInputRules.h"

namespace velmora {

QValidator::State GstinValidator::validate(QString& input, int&) const {
    return GstinInputRules::isEditAccepted(input.toStdString()) ? Acceptable : Invalid;
}

} // namespace velmora
