pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Base
import Velmora.Lookup

// The QR sheet over the whole window: it fades in over a 0.4 black backdrop, its panel slides up
// from below, and a tap on the backdrop (not on the panel) or "Close" slides it away.
Popup {
    id: popup

    required property GSTQRVC controller

    objectName: "GSTQRVC"
    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.NoAutoClose

    // Presented with a cross-dissolve; dismissed the same way.
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 } }

    onOpened: controller.presented()
    onClosed: destroy()
    Component.onCompleted: {
        controller.viewDidLoad()
        open()
    }
    Component.onDestruction: controller.destroy()

    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }

    Item {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: popup.controller.closeTapped()

        // The dimmed area: a tap outside the sheet closes it.
        MouseArea {
            objectName: "vw_dim"
            anchors.fill: parent
            onClicked: popup.controller.handleTap()
        }

        Rectangle {
            id: vw_BG
            objectName: "vw_BG"
            width: parent.width
            height: popup.controller.tablet ? 520 : 360
            anchors.bottom: parent.bottom
            anchors.bottomMargin: popup.controller.sheetBottom
            Behavior on anchors.bottomMargin {
                NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
            }
            // Rounded top corners only: the lower half is covered square.
            radius: 15
            color: Style.panel
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }

            // Taps on the sheet itself do nothing.
            MouseArea { anchors.fill: parent }

            Text {
                id: heading
                anchors.top: parent.top
                anchors.topMargin: 18
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("My GSTIN QR Code")
                textFormat: Text.PlainText
                color: Style.text
                font.pixelSize: popup.controller.tablet ? 22 : 17
                font.weight: Font.DemiBold
            }

            // The code on white, whatever the appearance, so that scanners read it.
            Rectangle {
                id: card
                anchors.top: heading.bottom
                anchors.topMargin: 16
                anchors.horizontalCenter: parent.horizontalCenter
                width: 216
                height: 216
                radius: 8
                color: "#FFFFFF"
                QrView {
                    id: imgQR
                    objectName: "imgQR"
                    anchors.centerIn: parent
                    width: 200
                    height: 200
                    sheet: popup.controller
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("QR code")
                }
            }

            Row {
                anchors.top: card.bottom
                anchors.topMargin: 20
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.margin
                ActionButton {
                    id: btnShare
                    objectName: "btnShare"
                    width: 140
                    text: qsTr("Share")
                    look: ({ enabled: true, highlighted: true, opacity: 1 })
                    onClicked: popup.controller.shareTapped(
                                   btnShare.mapToItem(null, 0, 0, btnShare.width, btnShare.height))
                }
                ActionButton {
                    objectName: "btnClose"
                    width: 140
                    text: qsTr("Close")
                    look: ({ enabled: true, highlighted: false, opacity: 1 })
                    onClicked: popup.controller.closeTapped()
                }
            }
        }
    }

    Connections {
        target: popup.controller
        function onDismissed() { popup.close() }
    }
}
