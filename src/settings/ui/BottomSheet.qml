pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Base
import Velmora.Settings

// A picker over the whole window: it fades in over a 0.2 black backdrop, its sheet (vw_BG, with
// rounded top corners) slides up from below, and a tap on the backdrop, Escape or the sheet's
// own close button slides it away. The sheet's content goes inside it; on a wide window the
// sheet keeps a phone's width, centred.
Popup {
    id: popup

    required property BottomSheetVC sheet
    // The sheet's heading, also what a screen reader calls it.
    property string title
    // The picker's outlet name ("ThemeVC"), carried by its content so that it can be found among
    // the window's items.
    property string screenName
    property real sheetHeight: 260
    default property alias content: body.data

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

    onClosed: destroy()
    Component.onCompleted: {
        sheet.viewDidLoad()
        open()
    }
    Component.onDestruction: sheet.destroy()

    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.2) }

    FocusScope {
        objectName: popup.screenName
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: popup.sheet.closeTapped()

        // The dimmed area: a tap outside the sheet closes it.
        MouseArea {
            objectName: "vw_dim"
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close")
            onClicked: popup.sheet.handleTap()
        }

        Rectangle {
            objectName: "vw_BG"
            width: Math.min(parent.width, popup.sheet.tablet ? 768 : 560)
            height: popup.sheetHeight
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: popup.sheet.sheetBottom
            Behavior on anchors.bottomMargin {
                NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
            }
            radius: 15
            color: Style.panel
            // Rounded top corners only: the lower half is covered square.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            // Taps on the sheet's empty space do nothing.
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Pane
                Accessible.name: popup.title
            }
            Text {
                id: heading
                anchors.top: parent.top
                anchors.topMargin: 18
                anchors.horizontalCenter: parent.horizontalCenter
                text: popup.title
                textFormat: Text.PlainText
                color: Style.text
                font.pixelSize: popup.sheet.tablet ? 22 : 17
                font.weight: Font.DemiBold
            }
            FocusScope {
                id: body
                anchors.top: heading.bottom
                anchors.topMargin: 16
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                focus: true
            }
        }
    }

    Connections {
        target: popup.sheet
        function onDismissed() { popup.close() }
    }
}
