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
    // The first choice takes the keyboard with its ring showing; Up and Down move between the
    // choices, Cancel among them. Closed, the sheet gives the keyboard back to what had it, so
    // a sheet opened from another sheet's choice gives it back to what opened the first.
    property Item returnFocusTo: null
    onAboutToShow: returnFocusTo = parent?.Window.activeFocusItem ?? null
    onOpened: choices.itemAt(0)?.forceActiveFocus(Qt.TabFocusReason)
    onClosed: {
        const previous = returnFocusTo
        returnFocusTo = null
        previous?.forceActiveFocus()
    }

    function step(by: int) {
        const all = []
        for (let i = 0; i < choices.count; ++i)
            all.push(choices.itemAt(i))
        all.push(cancelChoice)
        const current = all.findIndex((choice) => choice.activeFocus)
        const next = all[Math.max(0, Math.min(all.length - 1, current + by))]
        next.forceActiveFocus(Qt.TabFocusReason)
    }

    Column {
        width: sheet.availableWidth
        spacing: 8
        Keys.onUpPressed: sheet.step(-1)
        Keys.onDownPressed: sheet.step(1)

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
            id: cancelChoice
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
