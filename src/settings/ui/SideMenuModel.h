#pragma once

#include "base/MainQueue.h"
#include "base/PreferenceStore.h"
#include "settings/SideMenu.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <string>
#include <vector>

namespace velmora {

// The side menu as one Qt list of section headers and rows, in display order. The theme swatch
// and the keypad-mode and choice labels are read from the store whenever a row is shown; the
// switches show the states the menu holds, read again on every reload. Inserting the game section
// is signalled as an insertion.
class SideMenuModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The side menu owns its rows")
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentHeightChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        TitleRole,
        AccessoryRole,
        ItemHeightRole,
        CentredRole,
        SwatchRole,
        ModeTextRole,
        SwitchOnRole,
        NameRole,
        // What the row's trailing element shows, in words ("Right", "Blue"); empty for rows
        // without a value.
        ValueTextRole,
    };
    Q_ENUM(Role)
    enum Kind { Header, Row };
    Q_ENUM(Kind)
    enum Accessory { Arrow, ThemeSwatch, ModeLabel, Switch, Banner };
    Q_ENUM(Accessory)

    SideMenuModel(const PreferenceStore& store, MainQueue& queue, bool tablet,
                  QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    double contentHeight() const { return menu_.contentHeight(tablet_); }
    SideMenu& menu() { return menu_; }
    // The row at list index `index`, or null for a header or an index outside the list.
    const MenuRow* rowAt(int index) const;

    // The switches' states as the store holds them now.
    void readSwitches();
    void setSwitch(const std::string& key, bool on);
    bool switchOn(const MenuSwitch& setting) const;
    // Drops the closing line for a region other than India.
    void applyRegion(const std::string& region);
    // Inserts the game section when it is not there yet.
    void insertGameSection();
    // Every row shows again, reading what it shows afresh, once the main queue gets to it: the
    // change that asked for the reload may not be stored yet (the keypad-mode picker stores
    // its mode after the calculator has applied it and asked the menu to reload).
    void reloadRows();

signals:
    void contentHeightChanged();

private:
    const PreferenceStore& store_;
    MainQueue& queue_;
    bool tablet_;
    SideMenu menu_;
    std::vector<MenuItem> items_;
    std::map<std::string, bool> switches_;
};

} // namespace velmora
