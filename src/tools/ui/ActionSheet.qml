pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Base

// An action sheet: a column of choices over a dimmed window, the last one ("Cancel") set apart.
// It closes on a choice, a tap outside or Escape.
Popup {
    id: sheet

    property string title
    // The choices' texts; the last is the cancel choice.
    property list<string> items
    // Centred in the window (a tablet's laws sheet) instead of at its foot.
    property bool centred: false
    signal chosen(int index)

    parent: T.Overlay.overlay
    width: Math.min(parent ? parent.width - 16 : 0, 420)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (centred ? (parent.height - height) / 2 : parent.height - height - 8) : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.2) }
    background: null
    onOpened: choices.itemAt(0)?.forceActiveFocus()

    Column {
        width: sheet.availableWidth
        spacing: 8

        Rectangle {
            width: parent.width
            height: group.height
            radius: 14
            color: Style.panel
            clip: true

            Column {
                id: group
                width: parent.width

                Text {
                    visible: sheet.title.length > 0
                    width: parent.width
                    height: visible ? 44 : 0
                    text: sheet.title
                    textFormat: Text.PlainText
                    color: Style.secondaryText
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                Repeater {
                    id: choices
                    model: sheet.items.length - 1
                    delegate: SheetChoice {
                        required property int index
                        width: group.width
                        text: qsTranslate("Tools", sheet.items[index])
                        onClicked: sheet.choose(index)
                    }
                }
            }
        }

        SheetChoice {
            width: parent.width
            text: sheet.items.length > 0 ? qsTranslate("Tools", sheet.items[sheet.items.length - 1]) : ""
            bold: true
            radius: 14
            onClicked: sheet.choose(sheet.items.length - 1)
        }
    }

    function choose(index: int) {
        close()
        chosen(index)
    }
}
