pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Base

// Modal alerts, one at a time in the order they were asked for. Any button closes the alert and
// then runs its action (through the platform services).
Item {
    id: host

    required property PlatformServices platform
    property var queue: []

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
        dialog.open()
    }

    Connections {
        target: host.platform
        function onAlertRequested(alertId, title, message, actionTitles, cancelStyles,
                                  destructiveStyles) {
            host.queue.push({ id: alertId, title: title, message: message,
                              titles: actionTitles, cancel: cancelStyles,
                              destructive: destructiveStyles })
            host.showNext()
        }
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

        function choose(index) {
            const id = alertId
            close()
            host.platform.chooseAlertAction(id, index)
        }

        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 64 : 300, 320)
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        // The next alert opens once this one has finished closing.
        onClosed: nextAlert.start()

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
            Keys.onReturnPressed: dialog.choose(0)
            Keys.onEscapePressed: {
                const cancel = dialog.cancelStyles.indexOf(true)
                dialog.choose(cancel >= 0 ? cancel : 0)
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
            }
            Item { width: 1; height: 18 }
            Repeater {
                model: dialog.actionTitles
                delegate: Item {
                    id: row
                    required property int index
                    required property string modelData
                    width: dialog.width
                    height: 44
                    Rectangle { width: parent.width; height: 1; color: Style.hairline }
                    Text {
                        anchors.centerIn: parent
                        text: row.modelData
                        // An action that deletes something is drawn in the system red.
                        color: dialog.destructiveStyles[row.index] ? (Style.dark ? "#FF453A" : "#FF3B30")
                                                                   : Style.theme
                        font.pixelSize: 17
                        font.weight: dialog.cancelStyles[row.index] ? Font.DemiBold : Font.Normal
                        textFormat: Text.PlainText
                    }
                    MouseArea {
                        objectName: "alertAction_" + row.modelData
                        anchors.fill: parent
                        onClicked: dialog.choose(row.index)
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: row.modelData
                }
            }
        }
    }
}
