#pragma once

#include "settings/ui/BottomSheetVC.h"
#include "settings/ui/SettingsContext.h"

#include <QStringList>

#include <functional>
#include <string>

namespace velmora {

// The theme picker: a row of the eight theme colours with a check mark on the chosen one. Every
// tap reports its colour to the presenter, which stores and applies it; the picker stays open
// and never writes the store itself.
// The base is named in full so that the QML tools see the inheritance.
class ThemeVC : public velmora::BottomSheetVC {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SettingsScreens")
    Q_PROPERTY(QStringList colors READ colors CONSTANT)
    Q_PROPERTY(QString selectedTheme READ selectedTheme NOTIFY selectedThemeChanged)
    // The marked swatch, or -1 when the chosen colour is not one of them.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedThemeChanged)

public:
    using CompletionHandler = std::function<void(const std::string& colour)>;

    ThemeVC(const SettingsContext& context, CompletionHandler isCompletionHandlar,
            QObject* parent = nullptr);

    QStringList colors() const;
    QString selectedTheme() const { return QString::fromStdString(selectedTheme_); }
    int selectedIndex() const;

    Q_INVOKABLE void swatchTapped(int index);

signals:
    void selectedThemeChanged();
    // Bring swatch `index` fully into view, animated.
    void scrollRequested(int index);

private:
    void loaded() override;

    const SettingsContext& context_;
    CompletionHandler isCompletionHandlar_;
    std::string selectedTheme_;
};

} // namespace velmora
