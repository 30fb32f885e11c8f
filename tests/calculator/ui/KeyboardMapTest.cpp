// The calculator's keyboard as a table: a key press (key, modifiers, the text it types) and the
// keypad key it presses, named as velmora-calc names keys, or the command it runs.

#include "calculator/ui/KeyboardMap.h"
#include "calculator/CalculatorKeys.h"

#include <QSet>
#include <QTest>

using namespace velmora;
using Action = KeyboardCommand::Action;

// The test table keeps its cells by meta-type, so both types are declared here, outside any
// namespace and before addColumn and QFETCH name them.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(KeyboardCommand::Action)

class KeyboardMapTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before keyPresses and then calls keyPresses once for each row, so a failure
    // names the row and the other rows still run.
    void keyPresses_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<KeyboardCommand::Action>("action");
        QTest::addColumn<QString>("keyName"); // for Press: the key, as velmora-calc names it

        // Default-built flags hold zero, the same as Qt::NoModifier.
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        // Rows whose action is not Press leave the key name out, since keyPresses returns before
        // it would read it. Both texts are read as UTF-8 because names such as × and ÷ take more
        // than one byte in this source.
        auto row = [](const char* name, int key, Qt::KeyboardModifiers m, const char* text,
                      Action action, const char* keyName = "") {
            // The cells are streamed in the order of the addColumn calls above. A new column has
            // to be added in both places at the same position, and fetched in keyPresses.
            QTest::newRow(name) << key << m << QString::fromUtf8(text) << action
                                << QString::fromUtf8(keyName);
        };
        row("digit", Qt::Key_7, none, "7", Action::Press, "7");
        // Qt reports the number pad as a modifier of its own. It must not count as a held Ctrl or
        // Alt, or the number pad would type nothing.
        row("keypad digit", Qt::Key_0, keypad, "0", Action::Press, "0");
        row("point", Qt::Key_Period, none, ".", Action::Press, ".");
        // Ignore is a different answer from None: a comma is recognised and dropped, while a plain
        // letter such as "a" below is not the calculator's at all.
        row("comma is grouping, ignored", Qt::Key_Comma, none, ",", Action::Ignore);
        // Shift is held here only because many layouts need it to type the character, so it must
        // not stop a press that the text already settles. The asterisk, colon and percent rows
        // rely on the same rule.
        row("plus", Qt::Key_Plus, shift, "+", Action::Press, "+");
        row("minus", Qt::Key_Minus, none, "-", Action::Press, "-");
        row("asterisk", Qt::Key_Asterisk, shift, "*", Action::Press, "×");
        row("x", Qt::Key_X, none, "x", Action::Press, "×");
        row("X", Qt::Key_X, shift, "X", Action::Press, "×");
        row("slash", Qt::Key_Slash, none, "/", Action::Press, "÷");
        row("colon", Qt::Key_Colon, shift, ":", Action::Press, "÷");
        // Qt has separate codes for the main Return key and the number pad's Enter, so each needs
        // its own row. Both type a carriage return, and both press "=".
        row("Return", Qt::Key_Return, none, "\r", Action::Press, "=");
        row("keypad Enter", Qt::Key_Enter, keypad, "\r", Action::Press, "=");
        row("equals sign", Qt::Key_Equal, none, "=", Action::Press, "=");
        row("percent", Qt::Key_Percent, shift, "%", Action::Press, "%");
        row("Backspace is C", Qt::Key_Backspace, none, "\b", Action::Press, "C");
        row("Ctrl+Backspace is AC", Qt::Key_Backspace, ctrl, "", Action::Press, "AC");
        row("Escape clears a typed number", Qt::Key_Escape, none, "\x1b", Action::ClearTypedNumber);
        // Shift does matter where the key types no character: Escape alone clears the typed
        // number, but with Shift it gives None.
        row("Shift+Escape is nothing", Qt::Key_Escape, shift, "", Action::None);
        // The text is empty for this and most other Ctrl rows, so the command has to come from the
        // key code and modifiers.
        row("Ctrl+Z is Undo", Qt::Key_Z, ctrl, "", Action::Press, "UNDO");
        row("Ctrl+Shift+Z is Redo", Qt::Key_Z, ctrlShift, "", Action::Press, "REDO");
        row("Ctrl+Y is Redo", Qt::Key_Y, ctrl, "", Action::Press, "REDO");
        row("Ctrl+Shift+Y is nothing", Qt::Key_Y, ctrlShift, "", Action::None);
        // F1 to F8 run in step with G1 to G8. The rows take both ends of each group of four, and
        // F9 is the first key past the range.
        row("F1 is the first rate key", Qt::Key_F1, none, "", Action::Press, "G1");
        row("F4", Qt::Key_F4, none, "", Action::Press, "G4");
        row("F5 is the first removing rate key", Qt::Key_F5, none, "", Action::Press, "G5");
        row("F8", Qt::Key_F8, none, "", Action::Press, "G8");
        row("F9 is nothing", Qt::Key_F9, none, "", Action::None);
        row("Ctrl+M is M+", Qt::Key_M, ctrl, "", Action::Press, "M+");
        row("Ctrl+Shift+M is M-", Qt::Key_M, ctrlShift, "", Action::Press, "M-");
        row("Ctrl+R is MR", Qt::Key_R, ctrl, "", Action::Press, "MR");
        row("Ctrl+G is GT", Qt::Key_G, ctrl, "", Action::Press, "GT");
        row("Ctrl+U is MU", Qt::Key_U, ctrl, "", Action::Press, "MU");
        row("Ctrl+L clears memory", Qt::Key_L, ctrl, "", Action::Press, "MC");
        row("Ctrl+T is +GST", Qt::Key_T, ctrl, "", Action::Press, "+GST");
        row("Ctrl+Shift+T is -GST", Qt::Key_T, ctrlShift, "", Action::Press, "-GST");
        // The text is "0", just as for the plain digit, so Alt has to be looked at before the text
        // or this would press 0 instead of 00. "Alt+-" has the same clash with minus.
        row("Alt+0 is 00", Qt::Key_0, alt, "0", Action::Press, "00");
        row("Alt+Shift+0 is nothing", Qt::Key_0, alt | shift, "", Action::None);
        row("Alt+- is the sign key", Qt::Key_Minus, alt, "-", Action::Press, "±");
        row("Alt+Left is not the calculator's", Qt::Key_Left, alt, "", Action::None);
        row("Ctrl+C copies the number", Qt::Key_C, ctrl, "", Action::CopyInput);
        row("Ctrl+Shift+C copies the tape", Qt::Key_C, ctrlShift, "", Action::CopyTape);
        row("Ctrl+V pastes", Qt::Key_V, ctrl, "", Action::Paste);
        row("Shift+Insert pastes", Qt::Key_Insert, shift, "", Action::Paste);
        row("Insert alone is nothing", Qt::Key_Insert, none, "", Action::None);
        row("question mark shows the keys", Qt::Key_Question, shift, "?", Action::ShowKeyMap);
        row("F12 shows the keys", Qt::Key_F12, none, "", Action::ShowKeyMap);
        row("Ctrl+Down drops the keypad", Qt::Key_Down, ctrl, "", Action::DropKeypad);
        row("Ctrl+Up raises it", Qt::Key_Up, ctrl, "", Action::RaiseKeypad);
        row("Ctrl+E exports CSV", Qt::Key_E, ctrl, "", Action::ExportCsv);
        row("Ctrl+Shift+E exports PDF", Qt::Key_E, ctrlShift, "", Action::ExportPdf);
        row("Ctrl+P prints", Qt::Key_P, ctrl, "", Action::Print);
        row("Ctrl+I switches IGST", Qt::Key_I, ctrl, "", Action::ToggleInterState);
        row("Ctrl+D next decimals", Qt::Key_D, ctrl, "", Action::NextDecimals);
        row("Ctrl+Shift+D next rounding", Qt::Key_D, ctrlShift, "", Action::NextRounding);
        row("Ctrl+F full precision", Qt::Key_F, ctrl, "", Action::ToggleFullPrecision);
        row("Ctrl+K keep tape", Qt::Key_K, ctrl, "", Action::ToggleKeepTape);
        row("Delete clears the entry", Qt::Key_Delete, none, "\x7f", Action::Press, "CE");
        row("Ctrl+Delete is nothing", Qt::Key_Delete, ctrl, "", Action::None);
        // Larger text has three ways in: plus typed with Shift, the equals key without Shift, and
        // the number pad's plus. A change to how modifiers are compared must keep all three.
        row("Ctrl++ larger text", Qt::Key_Plus, ctrlShift, "", Action::LargerText);
        row("Ctrl+= larger text", Qt::Key_Equal, ctrl, "", Action::LargerText);
        row("keypad Ctrl++ larger text", Qt::Key_Plus, ctrl | keypad, "", Action::LargerText);
        row("Ctrl+- smaller text", Qt::Key_Minus, ctrl, "", Action::SmallerText);
        row("Ctrl+0 usual text", Qt::Key_0, ctrl, "", Action::UsualText);
        row("e alone is not export", Qt::Key_E, none, "e", Action::None);
        // The text still says "7", but Ctrl is held, so the press must not reach the number being
        // typed.
        row("Ctrl+7 is not a digit", Qt::Key_7, ctrl, "7", Action::None);
        row("a letter", Qt::Key_A, none, "a", Action::None);
        row("m alone is not memory", Qt::Key_M, none, "m", Action::None);
        // Holding a modifier sends a key event of its own, before the key it is meant for. It has
        // to give None, or each shortcut would start with a stray command.
        row("a lone modifier", Qt::Key_Shift, shift, "", Action::None);
    }
    void keyPresses() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(KeyboardCommand::Action, action);
        QFETCH(QString, keyName);
        const KeyboardCommand command = keyboardCommand(key, modifiers, text);
        // The action is compared first because the key is only checked for Press; for the other
        // actions the row has no key name to compare with.
        QCOMPARE(command.action, action);
        if (action != Action::Press)
            return;
        // The expected key is built by the parser from its name, with default-built rate key
        // titles, so the table needs no key kinds or tags.
        const auto expected = parseKeyName(keyName.toStdString(), {});
        // A name can parse to several keys or to none. This stops a mistyped name in the table
        // before front() would read from an empty result.
        QVERIFY(expected && expected->size() == 1);
        QVERIFY2(command.key == expected->front(), qPrintable(keyName));
    }

    // Every key the keyboard can press is drawn on the keypad, so that it can show the press.
    void everyKeyHasItsKeypadOutlet() {
        // Collects the outlet names met so far, to show that no two keys light the same button.
        QSet<QString> outlets;
        for (const CalculatorKey& key : allCalculatorKeys()) {
            const QString outlet = keypadOutlet(key);
            // These four kinds are the only ones that may have no outlet; their name must come
            // back empty. A new key kind without a button has to be added here.
            const bool longPress = key.kind == CalculatorKey::Kind::ClearAll ||
                                   key.kind == CalculatorKey::Kind::MemoryClear ||
                                   key.kind == CalculatorKey::Kind::ClearEntry ||
                                   key.kind == CalculatorKey::Kind::Redo;
            // Works in both directions: a key that should be drawn but has no outlet fails, and so
            // does one of the four kinds if it gains an outlet.
            QCOMPARE(outlet.isEmpty(), longPress);
            // The four kinds share the empty name, so comparing them for duplicates would fail on
            // the second one.
            if (!longPress)
                QVERIFY2(!outlets.contains(outlet), qPrintable(outlet + " twice"));
            outlets.insert(outlet);
        }
        // The loop shows that the names are distinct, not that each belongs to the right key: two
        // swapped names would pass it. These two pairs are therefore spelled out.
        QCOMPARE(keypadOutlet({CalculatorKey::Kind::RateKey, 27}), QString("GstBtn7"));
        QCOMPARE(keypadOutlet({CalculatorKey::Kind::Memory, 32}), QString("btnMMinus"));
    }
};

// The map is plain functions, so the tests run without an application object. The .moc include
// that follows is needed because the Q_OBJECT class is defined in a .cpp.
QTEST_APPLESS_MAIN(KeyboardMapTest)
#include "KeyboardMapTest.moc"
