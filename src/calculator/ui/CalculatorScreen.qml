pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Base
import Velmora.Calculator

// The calculator: the tape (TapeView) above the input line (InputLine) and the keypad
// (KeypadView). Every key goes to the controller; the screen lays the three out, takes the keys
// typed on the keyboard, and finds targets for the tips. A window taller
// than wide gets the phone layout scaled to it; a wider one puts the tape beside the keypad, as
// on a printing calculator: the tape on the left, the input line over the keypad on the right.
Rectangle {
    id: screen
    objectName: "CalculatorVC"

    required property CalculatorVC controller
    // What the keypad's slide is animated with; tests switch it off to read positions at once.
    property int layoutAnimation: 300

    readonly property real margin: Style.margin
    readonly property real gap: Style.spacing
    readonly property bool wide: width > height
    // The tallest key the window's height leaves room for: the keypad then fits any window from
    // the smallest size up, and the rest goes to the tape.
    readonly property real keyHeightLimit: height * (wide ? 0.085 : Style.tablet ? 0.064 : 0.068)
    // Beside the tape the keypad takes about the width its keys want, within 60 % of the window.
    readonly property real keypadWidth: wide ? Math.min(width * 0.6, 5 * keyHeightLimit * 1.5 + 4 * gap + 2 * margin)
                                             : width

    color: Style.window
    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Calculator")

    Component.onCompleted: controller.screenLoaded(height)
    onHeightChanged: controller.screenResized(height)

    Binding {
        target: Style
        property: "theme"
        value: screen.controller.themeColor
    }

    // The layout's two constants, kept by their outlet names.
    QtObject {
        objectName: "board_bottomConst"
        readonly property real constant: screen.controller.keypadOffset
    }
    QtObject {
        objectName: "keyboard_height"
        readonly property real constant: screen.controller.keyboardHeight
    }

    TapeView {
        id: tape
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: screen.wide ? keypad.left : parent.right
        anchors.bottom: screen.wide ? parent.bottom : inputLine.top
        controller: screen.controller
        wide: screen.wide
        onLeaveRequested: screen.forceActiveFocus()
    }

    InputLine {
        id: inputLine
        anchors.left: keypad.left
        anchors.right: parent.right
        anchors.bottom: keypad.top
        controller: screen.controller
    }

    KeypadView {
        id: keypad
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: screen.keypadWidth
        controller: screen.controller
        wide: screen.wide
        keyHeightLimit: screen.keyHeightLimit
        layoutAnimation: screen.layoutAnimation
        // Past the last key the tape (when it has lines), then typing again.
        onKeyFocusLeft: (forward) => {
            if (forward && tape.count > 0)
                tape.forceActiveFocus()
            else
                screen.forceActiveFocus()
        }
    }

    // ---- Keys from the keyboard -----------------------------------------------------------
    // The controller maps the key (KeyboardMap) and runs it as a click would; the key on the
    // keypad then plays its press animation.
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
            // The order: the keys, the tape, typing. From the tape Tab goes back to typing;
            // Shift+Tab from typing reaches the tape first.
            if (tape.activeFocus && forward)
                screen.forceActiveFocus()
            else if (!forward && screen.Window.activeFocusItem === screen && tape.count > 0)
                tape.forceActiveFocus()
            else
                keypad.moveKeyFocus(forward)
            event.accepted = true
            return
        }
        if (screen.scrollTape(event.key, event.modifiers)) {
            event.accepted = true
            return
        }
        event.accepted = screen.controller.keyPressed(event.key, event.modifiers, event.text)
    }

    // The tape's own keys: a page at a time, and its two ends.
    function scrollTape(key: int, modifiers: int): bool {
        const ctrl = modifiers === Qt.ControlModifier
        if (key === Qt.Key_PageUp && modifiers === Qt.NoModifier)
            tape.scrollPage(true)
        else if (key === Qt.Key_PageDown && modifiers === Qt.NoModifier)
            tape.scrollPage(false)
        else if (key === Qt.Key_Home && ctrl)
            tape.scrollToOldest()
        else if (key === Qt.Key_End && ctrl)
            tape.scrollToNewest()
        else
            return false
        return true
    }

    Connections {
        target: screen.controller
        function onKeyMapRequested() {
            // A fresh sheet each time: it opens as it is built.
            keyMap.setSource("")
            keyMap.setSource("KeyMapSheet.qml", { "returnFocusTo": screen })
        }
        function onToastRequested(text: string) { toast.show(text) }
        function onExportRequested(format: string) {
            exportDialog.setSource("")
            exportDialog.setSource("TapeExportDialog.qml", {
                "output": screen.controller.tapeOutput, "format": format, "returnFocusTo": screen })
        }
    }

    // The save dialog of an export, built when one is asked for.
    Loader {
        id: exportDialog
    }

    Toast {
        id: toast
    }

    // Built when it is asked for: it is the only part of the screen that needs Quick Controls.
    Loader {
        id: keyMap
        anchors.fill: parent
        z: 3000
    }

    // ---- Tips -----------------------------------------------------------------------------
    function tipTargetRect(name) {
        let item = null
        if (name === "tblCalculation:0")
            item = tape.itemAtIndex(0)
        else if (name === tape.objectName)
            item = tape
        else
            item = keypad.keyNamed(name)
        if (!item)
            return Qt.rect(width / 2, height / 2, 0, 0)
        return item.mapToItem(screen, 0, 0, item.width, item.height)
    }

    // The calculator keeps the keyboard while a tip shows: a key press dismisses the tip and
    // is applied (CalculatorVC::keyPressed).
    Spotlight {
        visible: screen.controller.tipVisible
        target: visible ? screen.tipTargetRect(screen.controller.tipTarget) : Qt.rect(0, 0, 0, 0)
        title: screen.controller.tipTitle
        text: screen.controller.tipText
        shadow: screen.controller.tipShadow
        onDismissed: screen.controller.tipDismissed()
    }
}
