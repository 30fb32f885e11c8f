#pragma once

#include "settings/RateEntryRules.h"
#include "settings/ui/SettingsContext.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The rate editor: the eight rate fields of the GST keys (PostiveGST), "Reset" to the default
// list, presets that fill the fields, and Save. Nothing is stored while the user types or picks
// a preset; Save stores the eight texts, Reset the default list.
class ChangeGSTVC : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SettingsScreens")
    // The eight fields' texts, in entry order.
    Q_PROPERTY(QStringList texts READ texts NOTIFY textsChanged)
    Q_PROPERTY(bool resetEnabled READ resetEnabled NOTIFY resetEnabledChanged)
    Q_PROPERTY(QStringList presets READ presets CONSTANT)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)

public:
    explicit ChangeGSTVC(const SettingsContext& context, QObject* parent = nullptr);

    QStringList texts() const;
    bool resetEnabled() const { return resetEnabled_; }
    QStringList presets() const;
    bool tablet() const { return context_.tablet; }

    // Builds a disabled "Reset" (enabled when the stored list is not the default one) and fills
    // the fields from the store.
    Q_INVOKABLE void viewDidLoad();
    // An accepted edit of field `index` (0-7).
    Q_INVOKABLE void fieldEdited(int index, const QString& text);
    Q_INVOKABLE void saveTapped();
    Q_INVOKABLE void tapReset();
    // Fills the fields with preset `index`; stores nothing.
    Q_INVOKABLE void choosePreset(int index);

signals:
    void textsChanged();
    void resetEnabledChanged();
    // The fields give up the keyboard; an unfinished edit is dropped.
    void endEditing();
    // Saved: the screen leaves the navigation stack, animated.
    void popRequested();

private:
    void show(const RateList& texts);

    const SettingsContext& context_;
    RateList texts_;
    bool resetEnabled_ = false;
};

} // namespace velmora
