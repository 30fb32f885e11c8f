pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Base

// The keyboard map: every key the calculator takes from the keyboard, one row each. Opened with
// "?" or F12 (or the "?" key), open as soon as it is built; Escape, a click outside or "Close"
// closes it. The arrow keys, Page Up/Down, Home and End scroll it.
Item {
    id: sheet

    // Where the keyboard goes back to when the sheet closes.
    required property Item returnFocusTo

    Component.onCompleted: popup.open()

    readonly property var rows: [
        ["0 – 9   .", qsTr("digits and the point")],
        ["+   −", qsTr("plus, minus")],
        ["*   x", qsTr("times")],
        ["/   :", qsTr("divide")],
        ["Enter   =", qsTr("equals")],
        ["%", qsTr("percent")],
        ["Alt + −", qsTr("change sign (±)")],
        ["Alt + 0", qsTr("00")],
        ["Backspace", qsTr("C: delete the last character")],
        ["Delete", qsTr("clear the number being typed")],
        ["Ctrl + Backspace", qsTr("AC: clear the line, the tape, memory and GT")],
        ["F1 – F4", qsTr("the four “+” rate keys")],
        ["F5 – F8", qsTr("the four “−” rate keys")],
        ["Ctrl + M", qsTr("M+")],
        ["Ctrl + Shift + M", qsTr("M−")],
        ["Ctrl + R", qsTr("MR")],
        ["Ctrl + L", qsTr("memory clear")],
        ["Ctrl + U", qsTr("MU (mark-up)")],
        ["Ctrl + T", qsTr("+GST: type a rate, then Enter")],
        ["Ctrl + Shift + T", qsTr("−GST: type a rate, then Enter")],
        ["Ctrl + G", qsTr("GT")],
        ["Ctrl + Z", qsTr("Undo")],
        ["Ctrl + Shift + Z   Ctrl + Y", qsTr("Redo")],
        ["Ctrl + C", qsTr("copy the number on the input line")],
        ["Ctrl + Shift + C", qsTr("copy the whole tape")],
        ["Ctrl + V   Shift + Insert", qsTr("paste a number")],
        ["Ctrl + ↓   Ctrl + ↑", qsTr("keypad down for more of the tape, and back")],
        ["Page Up   Page Down", qsTr("the tape a page back or on")],
        ["Ctrl + Home   Ctrl + End", qsTr("the tape's oldest line, its newest")],
        ["Ctrl + E   Ctrl + Shift + E", qsTr("export the tape as CSV, as PDF")],
        ["Ctrl + P", qsTr("print the tape")],
        ["Ctrl + I", qsTr("Inter-state (IGST) on or off")],
        ["Ctrl + D   Ctrl + Shift + D", qsTr("next Decimals, next Rounding")],
        ["Ctrl + F", qsTr("Carry full precision on or off")],
        ["Ctrl + K", qsTr("Keep tape on or off")],
        ["Ctrl + +   Ctrl + −", qsTr("the tape's and input line's text larger, smaller")],
        ["Ctrl + 0", qsTr("the text back to its usual size")],
        ["Escape", qsTr("close the menu, alert, sheet or screen on top")],
        ["Escape", qsTr("on the calculator: clear the number being typed")],
        ["F10   Ctrl + ,", qsTr("open the menu")],
        ["Alt + ←", qsTr("back from a screen")],
        ["Ctrl + Q", qsTr("quit")],
        ["F11", qsTr("full screen on or off")],
        ["?   F12", qsTr("this list")]
    ]

    Popup {
        id: popup
        objectName: "keyMapSheet"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 420, 460)
        height: Math.min(parent ? parent.height - 32 : 640, content.implicitHeight + 32)
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: 16
        onClosed: sheet.returnFocusTo.forceActiveFocus()

        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }
        background: Rectangle {
            radius: 15
            color: Style.panel
        }

        Flickable {
            id: list
            objectName: "keyMapList"
            anchors.fill: parent
            clip: true
            focus: true
            contentHeight: content.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            readonly property real lastY: Math.max(0, contentHeight - height)
            function scrollTo(y: real) {
                contentY = Math.max(0, Math.min(lastY, y))
            }
            Keys.onPressed: (event) => {
                switch (event.key) {
                case Qt.Key_Down: list.scrollTo(list.contentY + 40); break
                case Qt.Key_Up: list.scrollTo(list.contentY - 40); break
                case Qt.Key_PageDown: list.scrollTo(list.contentY + list.height - 40); break
                case Qt.Key_PageUp: list.scrollTo(list.contentY - list.height + 40); break
                case Qt.Key_Home: list.scrollTo(0); break
                case Qt.Key_End: list.scrollTo(list.lastY); break
                default: return
                }
                event.accepted = true
            }

            Column {
                id: content
                width: parent.width - 8
                spacing: 6

                Text {
                    text: qsTr("Keyboard")
                    color: Style.text
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    textFormat: Text.PlainText
                }
                Repeater {
                    model: sheet.rows
                    delegate: Row {
                        id: line
                        required property var modelData
                        spacing: 12
                        width: content.width
                        Accessible.role: Accessible.StaticText
                        Accessible.name: line.modelData[0] + ": " + line.modelData[1]
                        // Both columns wrap, so a second chord takes a line of its own instead
                        // of running into the description; a chord itself never breaks.
                        Text {
                            width: Math.round(line.width * 0.42)
                            text: line.modelData[0].replace(/ \+ /g, "\u00a0+\u00a0")
                            color: Style.accentText
                            font.family: Style.numberFont
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                        Text {
                            width: line.width - Math.round(line.width * 0.42) - line.spacing
                            text: line.modelData[1]
                            color: Style.text
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                    }
                }
                // Drawn as the application's other buttons: a raised pill, a ring when focused.
                Button {
                    id: closeButton
                    objectName: "btnCloseKeyMap"
                    text: qsTr("Close")
                    anchors.right: parent.right
                    implicitHeight: 40
                    implicitWidth: Math.max(96, implicitContentWidth + 32)
                    Accessible.name: qsTr("Close")
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: popup.close()
                    contentItem: Text {
                        text: closeButton.text
                        color: Style.text
                        font.pixelSize: 15
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: closeButton.down ? Style.raisedPressed : Style.raised
                        border.width: closeButton.visualFocus ? 2 : 0
                        border.color: Style.text
                    }
                }
            }
        }
    }
}
