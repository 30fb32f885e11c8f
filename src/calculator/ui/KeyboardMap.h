#pragma once
// The calculator's keyboard: which key press stands for which keypad key (and so for which
// engine operation), and the few commands a desktop adds (copy, paste, the keyboard map).
// Printable keys are read by the character they type, so that any keyboard layout works;
// shortcuts with Ctrl or Alt by the key itself. Escape closes what is open over the calculator
// before it reaches here; on the calculator itself it only clears a number being typed, never
// the tape (which is too costly to lose).

#include "calculator/CalculatorKeys.h"

#include <QString>
#include <Qt>

namespace velmora {

struct KeyboardCommand {
    enum class Action {
        None,             // not the calculator's: the key goes on to the screens around it
        Press,            // a keypad key
        Ignore,           // taken and dropped ("," is grouping, never a decimal point)
        CopyInput,        // the number on the input line
        CopyTape,         // the whole tape
        Paste,            // a number from the clipboard
        ClearTypedNumber, // clear entry while a number is being typed; nothing otherwise
        ShowKeyMap,       // the list of keys
        DropKeypad,       // the keypad down, for more of the tape (a drag on a touch screen)
        RaiseKeypad,
        ExportCsv, // the tape to a CSV file
        ExportPdf, // the tape to a PDF file
        Print,     // the tape to a printer
        // The calculator's settings, reachable without the menu.
        ToggleInterState,
        NextDecimals,
        NextRounding,
        ToggleFullPrecision,
        ToggleKeepTape,
        // The tape's and the input line's text larger, smaller, back to its usual size.
        LargerText,
        SmallerText,
        UsualText,
    };
    Action action = Action::None;
    CalculatorKey key{CalculatorKey::Kind::Digit, 0}; // for Press

    bool operator==(const KeyboardCommand&) const = default;
};

KeyboardCommand keyboardCommand(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// The keypad key (its objectName) a calculator key is drawn as; empty for the long presses,
// clear entry and redo, which have no key of their own.
QString keypadOutlet(const CalculatorKey& key);

} // namespace velmora
