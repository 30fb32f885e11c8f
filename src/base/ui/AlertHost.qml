pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Base

// Modal alerts, one at a time in the order they were asked for. Any button closes the alert and
// then runs its action (through the platform services). From the keyboard: the default button
// (the one drawn bold: the cancel button, else the first) has the focus when the alert opens;
// Tab and the arrow keys move it, with a ring on the focused button; Enter or Space presses the
// focused button; Escape presses the one the platform says closes the alert, if any.
Item {
    id: host

    required property PlatformServices platform
    property var queue: []
    readonly property bool showing: dialog.visible

    anchors.fill: parent

    function showNext() {
        if (dialog.visible || queue.length === 0)
            return
        const next = queue.shift()
        dialog.alertId = next.id
        dialog.alertTitle = next.title
        dialog.message = next.message
        dialog.actionTitles = next.titles
        dialog.cancelStyles = next.cancel
        dialog.destructiveStyles = next.destructive
        dialog.escapeAction = next.escape
        // A screen reader meets the alert as a dialog named by its title, the message its
        // description (Accessible on a Popup itself would not reach the item that shows it).
        const shown = dialog.contentItem.parent
        shown.Accessible.name = next.title
        shown.Accessible.description = next.message
        dialog.open()
        // Said as it opens, wherever the keyboard is (a reader speaks a dialog it moves into;
        // this one opens over the window it is in).
        announcer.announce(next.message.length > 0 ? next.title + ". " + next.message : next.title)
    }

    Connections {
        target: host.platform
        function onAlertRequested(alertId, title, message, actionTitles, cancelStyles,
                                  destructiveStyles, escapeAction) {
            host.queue.push({ id: alertId, title: title, message: message,
                              titles: actionTitles, cancel: cancelStyles,
                              destructive: destructiveStyles, escape: escapeAction })
            host.showNext()
        }
    }

    Announcer {
        id: announcer
    }

    Timer {
        id: nextAlert
        interval: 0
        onTriggered: host.showNext()
    }

    Popup {
        id: dialog
        objectName: "alertDialog"

        property int alertId: 0
        property string alertTitle
        property string message
        property var actionTitles: []
        property var cancelStyles: []
        property var destructiveStyles: []
        property int escapeAction: -1
        readonly property int defaultAction: Math.max(0, cancelStyles.indexOf(true))

        function choose(index) {
            const id = alertId
            close()
            host.platform.chooseAlertAction(id, index)
        }

        // Moves the focus `step` buttons on, round the ends.
        function moveFocus(step: int) {
            const count = buttons.count
            let current = 0
            for (let i = 0; i < count; ++i) {
                if (buttons.itemAt(i)?.activeFocus)
                    current = i
            }
            buttons.itemAt((current + step + count) % count)?.forceActiveFocus(Qt.TabFocusReason)
        }

        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 64 : 300, 320)
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        // What had the keyboard before the alert gets it back (a row of a list, not the
        // screen's first field); the next alert opens once this one has finished closing.
        property Item returnFocusTo: null
        onAboutToShow: {
            if (!dialog.returnFocusTo)
                dialog.returnFocusTo = host.Window.activeFocusItem
        }
        onClosed: {
            if (host.queue.length === 0) {
                const previous = dialog.returnFocusTo
                dialog.returnFocusTo = null
                if (previous && previous.visible)
                    previous.forceActiveFocus()
            }
            nextAlert.start()
        }
        onOpened: dialog.takeKeyboard()

        function takeKeyboard() {
            buttons.itemAt(defaultAction)?.forceActiveFocus()
        }

        // The alert is modal: while it is open the keyboard stays in it, also when a screen
        // under it (one pushed just as the alert opened) takes the focus for its own field.
        Connections {
            target: dialog.visible ? host.Window.window : null
            function onActiveFocusItemChanged() {
                const focused = host.Window.activeFocusItem
                for (let item = focused; item; item = item.parent) {
                    if (item === dialog.contentItem.parent)
                        return
                }
                if (focused)
                    Qt.callLater(() => { if (dialog.visible) dialog.takeKeyboard() })
            }
        }

        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }

        background: Rectangle {
            radius: 14
            color: Style.panel
        }

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
            NumberAnimation { property: "scale"; from: 1.08; to: 1; duration: 150 }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 100 }
        }

        Column {
            width: parent.width
            spacing: 0
            focus: true
            Keys.onPressed: (event) => {
                switch (event.key) {
                case Qt.Key_Escape:
                    if (dialog.escapeAction >= 0)
                        dialog.choose(dialog.escapeAction)
                    break
                case Qt.Key_Tab:
                case Qt.Key_Down:
                case Qt.Key_Right:
                    dialog.moveFocus(1)
                    break
                case Qt.Key_Backtab:
                case Qt.Key_Up:
                case Qt.Key_Left:
                    dialog.moveFocus(-1)
                    break
                default:
                    return
                }
                event.accepted = true
            }
            Item { width: 1; height: 18 }
            Text {
                objectName: "alertTitle"
                width: parent.width - 32
                x: 16
                text: dialog.alertTitle
                color: Style.text
                font.pixelSize: 17
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item { width: 1; height: 6 }
            Text {
                objectName: "alertMessage"
                width: parent.width - 32
                x: 16
                text: dialog.message
                color: Style.text
                font.pixelSize: 13
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                visible: text.length > 0
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: 18 }
            Repeater {
                id: buttons
                model: dialog.actionTitles
                delegate: T.AbstractButton {
                    id: button
                    required property int index
                    required property string modelData
                    objectName: "alertAction_" + modelData
                    width: dialog.width
                    height: 44
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData
                    onClicked: dialog.choose(index)
                    Keys.onReturnPressed: dialog.choose(index)
                    Keys.onEnterPressed: dialog.choose(index)

                    background: Item {
                        Rectangle { width: parent.width; height: 1; color: Style.hairline }
                        Rectangle {
                            anchors.fill: parent
                            anchors.topMargin: 1
                            color: button.down ? Style.raisedPressed : "transparent"
                        }
                        // The keyboard's ring, inside the button so the dialog's corners keep it.
                        Rectangle {
                            objectName: "focusRing"
                            anchors.fill: parent
                            anchors.margins: 4
                            anchors.topMargin: 5
                            radius: 8
                            visible: button.activeFocus
                            color: "transparent"
                            border.width: 2
                            border.color: Style.text
                        }
                    }
                    contentItem: Item {}
                    // A line is centred by its fonts' ascent and descent. The Devanagari font
                    // keeps deep room under the line for the marks that hang below it, which
                    // lifts a Hindi label's letters up against the focus ring: such a label is
                    // centred by its letters themselves, inside the ring (the hairline takes the
                    // button's top pixel).
                    Text {
                        readonly property bool centredByInk: /[\u0900-\u097F]/.test(text)
                        width: button.width
                        y: centredByInk
                           ? Math.round((button.height + 1 - ink.tightBoundingRect.height) / 2
                                        - ink.tightBoundingRect.y - baselineOffset)
                           : Math.round((button.height - height) / 2)
                        text: button.modelData
                        // An action that deletes something is drawn in the system red.
                        color: dialog.destructiveStyles[button.index] ? Style.destructive
                                                                      : Style.accentText
                        font: ink.font
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                    }
                    TextMetrics {
                        id: ink
                        text: button.modelData
                        font.pixelSize: 17
                        font.weight: button.index === dialog.defaultAction ? Font.DemiBold
                                                                           : Font.Normal
                    }
                }
            }
        }
    }
}
