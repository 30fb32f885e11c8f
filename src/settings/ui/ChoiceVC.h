#pragma once

#include "settings/SideMenu.h"
#include "settings/ui/BottomSheetVC.h"
#include "settings/ui/SettingsContext.h"

#include <QStringList>

namespace velmora {

// The picker of a choice row ("Decimals", "Rounding"): its values in a column, the stored one
// selected. A tap stores the value at once and tells the calculator; "Done" closes.
// The base is named in full so that the QML tools see the inheritance.
class ChoiceVC : public velmora::BottomSheetVC {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SettingsScreens")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)

public:
    ChoiceVC(const SettingsContext& context, QString title, MenuChoice choice,
             QObject* parent = nullptr);

    QString title() const { return title_; }
    QStringList labels() const;
    int selectedIndex() const { return selected_; }

    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void doneTapped() { closeTapped(); }

signals:
    void selectionChanged();

private:
    void loaded() override;
    int storedIndex() const;

    const SettingsContext& context_;
    QString title_;
    MenuChoice choice_;
    int selected_;
};

} // namespace velmora
