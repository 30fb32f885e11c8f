#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Refuses an edit of a GSTIN field whose result would pass 15 characters, as a whole: a paste
// that is too long leaves the field as it was instead of being cut short.
class GstinValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace velmora
