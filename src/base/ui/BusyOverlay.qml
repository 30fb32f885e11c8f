pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// The progress loader: covers the whole window and swallows every click, touch and key until it
// is hidden (the window itself can still be moved and closed). Its spinner is white on dark and
// black on light. A request that may be given up on offers Cancel (and Escape) after a while.
Popup {
    id: overlay
    objectName: "loaderOverlay"

    property bool dark: true
    property bool cancelOffered: false
    signal cancelRequested()

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.25) }
    background: Item {}

    Item {
        anchors.fill: parent
        focus: true
        // Every key is taken, also Enter for a field that had focus beneath.
        Keys.onPressed: (event) => {
            event.accepted = true
            if (event.key === Qt.Key_Escape && overlay.cancelOffered)
                overlay.cancelRequested()
        }
        Keys.onShortcutOverride: (event) => { event.accepted = true }

        Item {
            id: spinner
            anchors.centerIn: parent
            width: 44
            height: 44
            Repeater {
                model: 12
                delegate: Rectangle {
                    id: tick
                    required property int index
                    x: spinner.width / 2 - width / 2
                    y: 0
                    width: 4
                    height: 12
                    radius: 2
                    color: overlay.dark ? "#FFFFFF" : "#000000"
                    opacity: 0.2 + 0.8 * (tick.index / 11)
                    transform: Rotation {
                        origin.x: 2
                        origin.y: spinner.height / 2
                        angle: tick.index * 30
                    }
                }
            }
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: overlay.visible
            }
        }

        Button {
            id: btnCancelLoader
            objectName: "btnCancelLoader"
            anchors.top: spinner.bottom
            anchors.topMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            visible: overlay.cancelOffered
            text: qsTr("Cancel")
            focusPolicy: Qt.NoFocus
            Accessible.name: text
            onClicked: overlay.cancelRequested()
            contentItem: Text {
                text: btnCancelLoader.text
                textFormat: Text.PlainText
                color: overlay.dark ? "#FFFFFF" : "#000000"
                font.pixelSize: 16
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitWidth: 120
                implicitHeight: 40
                radius: 10
                color: overlay.dark ? Qt.rgba(1, 1, 1, btnCancelLoader.down ? 0.3 : 0.18)
                                    : Qt.rgba(0, 0, 0, btnCancelLoader.down ? 0.2 : 0.1)
            }
        }
    }
}
