#pragma once

#include "base/ui/HandOver.h"
#include "settings/ui/ChangeGSTVC.h"
#include "settings/ui/ChoiceVC.h"
#include "settings/ui/KeypadModeVC.h"
#include "settings/ui/LeftmenuVC.h"
#include "settings/ui/SettingsContext.h"
#include "settings/ui/ThemeVC.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Opens the personalisation screens for the rest of the application: each call makes a new
// controller for a new QML page, which destroys it when the page goes (base/ui/HandOver.h).
class SettingsScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the settings screens")
    Q_PROPERTY(QUrl rateEditorScreen READ rateEditorScreen CONSTANT)
    Q_PROPERTY(QUrl themeSheet READ themeSheet CONSTANT)
    Q_PROPERTY(QUrl keypadModeSheet READ keypadModeSheet CONSTANT)
    Q_PROPERTY(QUrl choiceSheet READ choiceSheet CONSTANT)

public:
    // Who the pickers report to: the calculator, which stores and applies a choice.
    struct Presenter {
        ThemeVC::CompletionHandler themeChosen;
        KeypadModeVC::CompletionHandler keypadModeChosen;
    };

    SettingsScreens(SettingsContext context, Presenter presenter, QObject* parent = nullptr)
        : QObject(parent), context_(std::move(context)), presenter_(std::move(presenter)) {}

    Q_INVOKABLE velmora::LeftmenuVC* newSideMenu() {
        return handOver(new LeftmenuVC(context_, this));
    }
    Q_INVOKABLE velmora::ChangeGSTVC* newRateEditor() {
        return handOver(new ChangeGSTVC(context_, this));
    }
    Q_INVOKABLE velmora::ThemeVC* newThemePicker() {
        return handOver(new ThemeVC(context_, presenter_.themeChosen, this));
    }
    Q_INVOKABLE velmora::KeypadModeVC* newKeypadModePicker() {
        return handOver(new KeypadModeVC(context_, presenter_.keypadModeChosen, this));
    }
    // The picker of the side menu's choice row for preference `key`; null for no such row.
    Q_INVOKABLE velmora::ChoiceVC* newChoicePicker(const QString& key) {
        const SideMenu menu;
        for (const MenuSection& section : menu.sections())
            for (const MenuRow& row : section.rows)
                if (row.choice && row.choice->key == key.toStdString())
                    return handOver(new ChoiceVC(context_, QString::fromStdString(row.title),
                                                 *row.choice, this));
        return nullptr;
    }

    static QUrl rateEditorScreen() {
        return QUrl("qrc:/qt/qml/Velmora/Settings/ChangeGSTScreen.qml");
    }
    static QUrl themeSheet() { return QUrl("qrc:/qt/qml/Velmora/Settings/ThemeSheet.qml"); }
    static QUrl keypadModeSheet() {
        return QUrl("qrc:/qt/qml/Velmora/Settings/KeypadModeSheet.qml");
    }
    static QUrl choiceSheet() { return QUrl("qrc:/qt/qml/Velmora/Settings/ChoiceSheet.qml"); }

private:
    SettingsContext context_;
    Presenter presenter_;
};

} // namespace velmora
