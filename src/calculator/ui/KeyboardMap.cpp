/*
 * Turns a key press into a KeyboardCommand, and a CalculatorKey into the name of the keypad button
 * drawn for it. keyboardCommand() sorts by modifier first: Ctrl without Alt goes to withControl(),
 * Alt without Ctrl is settled on the spot, and a press with neither tries the named keys, then F1
 * to F8, then the typed character in byCharacter(). An empty command has the action None, which
 * leaves the key to the screens around the calculator. No state is kept between calls, so the
 * result depends on the arguments alone.
 */
#include "calculator/ui/KeyboardMap.h"

#include "calculator/CalculatorEngine.h"

namespace velmora {

namespace {

using Action = KeyboardCommand::Action;
using Kind = CalculatorKey::Kind;
using Engine = CalculatorEngine;

KeyboardCommand press(Kind kind, int tag = 0) {
    return {Action::Press, {kind, tag}};
}

// Shift picks a second meaning for some keys and makes others None, so that the shifted shortcut
// stays free for the screens around; a few, such as R and G, do the same with or without it.
KeyboardCommand withControl(int key, bool shift) {
    switch (key) {
    case Qt::Key_Z:
        return press(shift ? Kind::Redo : Kind::Undo);
    case Qt::Key_Y:
        return shift ? KeyboardCommand{} : press(Kind::Redo);
    case Qt::Key_M:
        return press(Kind::Memory, shift ? Engine::kTagMMinus : Engine::kTagMPlus);
    case Qt::Key_R:
        return press(Kind::Memory, Engine::kTagMR);
    case Qt::Key_L: // memory clear, the long press on MR
        return shift ? KeyboardCommand{} : press(Kind::MemoryClear);
    case Qt::Key_U: // mark-up
        return shift ? KeyboardCommand{} : press(Kind::Memory, Engine::kTagMU);
    case Qt::Key_T: // the GST entry keys: "T" for tax
        return press(shift ? Kind::NegGst : Kind::PosGst);
    case Qt::Key_G:
        return press(Kind::GrandTotal);
    case Qt::Key_Backspace:
        return press(Kind::AllClear);
    case Qt::Key_C:
        // With just an action given, the key field keeps its default, so two commands with the
        // same action compare equal.
        return {shift ? Action::CopyTape : Action::CopyInput};
    case Qt::Key_V:
        return shift ? KeyboardCommand{} : KeyboardCommand{Action::Paste};
    case Qt::Key_Down:
        return shift ? KeyboardCommand{} : KeyboardCommand{Action::DropKeypad};
    case Qt::Key_Up:
        return shift ? KeyboardCommand{} : KeyboardCommand{Action::RaiseKeypad};
    case Qt::Key_E:
        return {shift ? Action::ExportPdf : Action::ExportCsv};
    case Qt::Key_P:
        return shift ? KeyboardCommand{} : KeyboardCommand{Action::Print};
    case Qt::Key_I:
        return shift ? KeyboardCommand{} : KeyboardCommand{Action::ToggleInterState};
    case Qt::Key_D:
        return {shift ? Action::NextRounding : Action::NextDecimals};
    case Qt::Key_F:
        return shift ? KeyboardCommand{} : KeyboardCommand{Action::ToggleFullPrecision};
    case Qt::Key_K:
        return shift ? KeyboardCommand{} : KeyboardCommand{Action::ToggleKeepTape};
    // "+" takes Shift on most layouts, and Ctrl+= is the same key without it.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return {Action::LargerText};
    case Qt::Key_Minus:
        return shift ? KeyboardCommand{} : KeyboardCommand{Action::SmallerText};
    case Qt::Key_0:
        return shift ? KeyboardCommand{} : KeyboardCommand{Action::UsualText};
    }
    return {};
}

// Text that is empty or longer than one character, as from a modifier key pressed alone, gives
// None.
KeyboardCommand byCharacter(const QString& text) {
    if (text.size() != 1)
        return {};
    const QChar c = text.front();
    // Takes the ASCII digits alone; the digit's value becomes the tag, so '7' gives u'7' - u'0' =
    // 7. Digits of other scripts fall through to None.
    if (c >= u'0' && c <= u'9')
        return press(Kind::Digit, c.unicode() - u'0');
    switch (c.unicode()) {
    case u'.':
        return press(Kind::Digit, Engine::kTagPoint);
    // Lets a grouped number be typed as written: 1,250.5 presses 1 2 5 0 . 5.
    case u',':
        return {Action::Ignore};
    case u'+':
        return press(Kind::Operator, Engine::kTagPlus);
    case u'-':
        return press(Kind::Operator, Engine::kTagMinus);
    case u'*':
    case u'x':
    case u'X':
        return press(Kind::Operator, Engine::kTagTimes);
    case u'/':
    case u':':
        return press(Kind::Operator, Engine::kTagDivide);
    case u'=':
        return press(Kind::Equals);
    case u'%':
        return press(Kind::Percent);
    case u'?':
        return {Action::ShowKeyMap};
    }
    return {};
}

} // namespace

KeyboardCommand keyboardCommand(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    // Alt has to be ruled out here because Windows reports AltGr as Ctrl+Alt, and a character
    // typed with AltGr would otherwise run a shortcut.
    if (control && !alt)
        return withControl(key, shift);
    // Alt+Shift and the other Alt keys give None instead of reaching byCharacter(), so an Alt
    // shortcut of the surrounding window never types into the calculator.
    if (alt && !control) {
        if (shift)
            return {};
        if (key == Qt::Key_Minus)
            return press(Kind::Sign);
        if (key == Qt::Key_0) // "00": a zero that types two
            return press(Kind::Digit, Engine::kTagDoubleZero);
        return {};
    }
    if (control || alt)
        return {}; // AltGr and friends: left to the text they type, which Qt gives without them
    // These are matched by key code ahead of the text, since keys such as Return and Backspace
    // type control characters that byCharacter() does not know.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return press(Kind::Equals);
    case Qt::Key_Backspace:
        return press(Kind::Backspace);
    case Qt::Key_Delete:
        return press(Kind::ClearEntry);
    case Qt::Key_Escape:
        return shift ? KeyboardCommand{} : KeyboardCommand{Action::ClearTypedNumber};
    case Qt::Key_Insert:
        // Shift+Insert is the older shortcut for paste; Insert alone is left to others.
        return shift ? KeyboardCommand{Action::Paste} : KeyboardCommand{};
    case Qt::Key_F12:
        return {Action::ShowKeyMap};
    }
    // Qt numbers the function keys consecutively, so the distance from F1 picks the rate key: F3
    // gives kTagFirstRateKey + 2. With Shift held they go on to byCharacter().
    if (key >= Qt::Key_F1 && key <= Qt::Key_F8 && !shift)
        return press(Kind::RateKey, Engine::kTagFirstRateKey + (key - Qt::Key_F1));
    return byCharacter(text);
}

QString keypadOutlet(const CalculatorKey& key) {
    switch (key.kind) {
    case Kind::Digit:
        // The two special tags are tested first, because the general form below would put their
        // raw tag number into the name.
        if (key.tag == Engine::kTagDoubleZero)
            return QStringLiteral("btn00");
        if (key.tag == Engine::kTagPoint)
            return QStringLiteral("btnPoint");
        return QStringLiteral("btn%1").arg(key.tag);
    case Kind::Operator:
        // Operators are numbered from plus, so plus is "btnArith0" and the others follow by the
        // distance of their tags.
        return QStringLiteral("btnArith%1").arg(key.tag - Engine::kTagPlus);
    case Kind::Equals:
        return QStringLiteral("btnEqual");
    case Kind::Sign:
        return QStringLiteral("btnSign");
    case Kind::Percent:
        return QStringLiteral("btnPercent");
    case Kind::Backspace:
        return QStringLiteral("btnClear");
    case Kind::AllClear:
        return QStringLiteral("btnAC");
    case Kind::Memory:
        switch (key.tag) {
        case Engine::kTagMU:
            return QStringLiteral("btnMU");
        case Engine::kTagMR:
            return QStringLiteral("btnMR");
        case Engine::kTagMMinus:
            return QStringLiteral("btnMMinus");
        // Takes kTagMPlus and also any memory tag not listed above.
        default:
            return QStringLiteral("btnMPlus");
        }
    case Kind::GrandTotal:
        return QStringLiteral("btnGT");
    case Kind::Undo:
        return QStringLiteral("btnReverse");
    case Kind::PosGst:
        return QStringLiteral("btnPosGST");
    case Kind::NegGst:
        return QStringLiteral("btnNegGST");
    case Kind::RateKey:
        // Numbered from 0 while the function keys start at 1: F1 ends up at "GstBtn0" and F8 at
        // "GstBtn7".
        return QStringLiteral("GstBtn%1").arg(key.tag - Engine::kTagFirstRateKey);
    case Kind::ClearAll:
    case Kind::MemoryClear:
    case Kind::ClearEntry:
    case Kind::Redo:
        break;
    }
    return {};
}

} // namespace velmora
