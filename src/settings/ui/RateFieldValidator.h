#pragma once

#include <QValidator>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Tells the QML tools what a QValidator is, so that they can check the fields that use one.
struct QValidatorForeign {
    Q_GADGET
    QML_FOREIGN(QValidator)
    QML_ANONYMOUS
};

// The edit check of a rate field: what a decimal pad can type (digits and the point), within
// the rate entry rules for the field's sign. `current` is the field's text before the edit.
class RateFieldValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString current MEMBER current_ NOTIFY changed)
    Q_PROPERTY(QString sign MEMBER sign_ NOTIFY changed)

public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;

    // The text an edit from `current` to `proposed` inserted: what lies between the two texts'
    // common beginning and common end.
    static QString insertedText(const QString& current, const QString& proposed);

signals:
    void changed();

private:
    QString current_;
    QString sign_ = QStringLiteral("+");
};

} // namespace velmora
