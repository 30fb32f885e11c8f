#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace velmora {

// What a screen with a GSTIN field shares: the field's text under the entry rules (at most 15
// characters; a longer edit is refused whole) and the keyboard the text's length calls for.
class GstinFieldController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen with a GSTIN field makes its controller")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // The digit pad (else the full keyboard); an input hint on a desktop.
    Q_PROPERTY(bool digitPad READ digitPad NOTIFY digitPadChanged)
    // Once 15 characters are typed, what the GSTIN says about itself ("Maharashtra · Firm · PAN
    // AAPFU0939F") or what is wrong with it. Advice only: the search still goes to the service.
    Q_PROPERTY(QString advisory READ advisory NOTIFY advisoryChanged)
    Q_PROPERTY(bool advisoryIsProblem READ advisoryIsProblem NOTIFY advisoryChanged)

public:
    using QObject::QObject;

    const QString& text() const { return text_; }
    bool digitPad() const { return digitPad_; }
    const QString& advisory() const { return advisory_; }
    bool advisoryIsProblem() const { return advisoryIsProblem_; }

    // An edit of the field: false, leaving the text as it was, when the result is too long.
    Q_INVOKABLE bool editText(const QString& text);
    void setText(const QString& text) { editText(text); }

signals:
    void textChanged();
    void digitPadChanged();
    void advisoryChanged();
    // The screen ends editing: the field gives up focus and the keyboard goes away.
    void endEditing();

protected:
    // The action buttons' look once the field holds `text()` after an accepted edit.
    virtual void textEdited() = 0;
    // Puts a text in the field as the screen's own doing, without the edit check.
    void showText(const QString& text);
    // The field's text as typed, and without surrounding white space: the GSTIN to use.
    std::string typedText() const { return text_.toStdString(); }
    std::string trimmedText() const;

private:
    void updateKeyboard();
    void updateAdvisory();

    QString text_;
    bool digitPad_ = true;
    QString advisory_;
    bool advisoryIsProblem_ = false;
};

} // namespace velmora
