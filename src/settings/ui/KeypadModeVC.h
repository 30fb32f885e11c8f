#pragma once

#include "settings/ui/BottomSheetVC.h"
#include "settings/ui/SettingsContext.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace velmora {

// The keypad-mode picker: "Right" and "Left", one of them selected. A tap reports the mode to
// the presenter first and stores it afterwards, so that the presenter can tell a change from a
// tap on the mode already in force.
// The base is named in full so that the QML tools see the inheritance.
class KeypadModeVC : public velmora::BottomSheetVC {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SettingsScreens")
    Q_PROPERTY(bool rightSelected READ rightSelected NOTIFY selectionChanged)
    Q_PROPERTY(int rightMode READ rightMode CONSTANT)
    Q_PROPERTY(int leftMode READ leftMode CONSTANT)

public:
    using CompletionHandler = std::function<void(std::optional<std::int64_t> mode)>;

    KeypadModeVC(const SettingsContext& context, CompletionHandler isCompletionHandlar,
                 QObject* parent = nullptr);

    bool rightSelected() const { return rightSelected_; }
    static int rightMode();
    static int leftMode();

    // A mode button with its number.
    Q_INVOKABLE void buttonTapped(int mode);
    Q_INVOKABLE void donTapped() { closeTapped(); }

signals:
    void selectionChanged();

private:
    void loaded() override;
    void select(bool right);

    const SettingsContext& context_;
    CompletionHandler isCompletionHandlar_;
    bool rightSelected_;
};

} // namespace velmora
