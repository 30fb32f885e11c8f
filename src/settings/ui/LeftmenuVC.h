#pragma once

#include "settings/ui/SettingsContext.h"
#include "settings/ui/SideMenuModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The side menu: the rows of SideMenuModel and what a tap on them does. It opens the theme and
// keypad-mode pickers through the calculator (by notification), switches dark mode and the key
// sound, shares Velmora and opens the maker's store page itself; every other row asks the
// application for its screen with openRequested().
class LeftmenuVC : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SettingsScreens")
    Q_PROPERTY(velmora::SideMenuModel* model READ model CONSTANT)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)

public:
    explicit LeftmenuVC(const SettingsContext& context, QObject* parent = nullptr);
    ~LeftmenuVC() override;

    SideMenuModel* model() { return &model_; }
    bool tablet() const { return context_.tablet; }

    // Applies the appearance, subscribes to "reloadMenu" once, applies the region rule, reads
    // whether the game section shows and builds the rows.
    Q_INVOKABLE void viewDidLoad();
    Q_INVOKABLE void setupTable();
    // A tap on list item `index`; headers and switch rows do nothing.
    Q_INVOKABLE void selectRow(int index);
    // The switch of list item `index` was turned on or off.
    Q_INVOKABLE void switchValueDidChange(int index, bool on);

signals:
    // Hide the menu, animated.
    void hideLeftPanel();
    // Open the screen of another subsystem for the row's action ("gstSearch", "tools",
    // "rateEditor", "game", "rateUs", "help", "privacyPolicy", "termsOfUse", "choicePicker"):
    // `title` is the row's title and `address` the page it shows, where it has one; for a
    // choice picker, the preference it chooses.
    void openRequested(const QString& action, const QString& title, const QString& address);

private:
    void applyAppearance();
    void share();
    void openIfPossible(const std::string& address);
    std::string addressFor(const std::string& action) const;

    const SettingsContext& context_;
    SideMenuModel model_;
    bool isBanner_ = false;
};

} // namespace velmora
