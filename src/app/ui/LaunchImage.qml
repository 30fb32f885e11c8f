import QtQuick
import Velmora.Base

// The launch image: the application's mark on the window's background. Plain rectangles and
// text only, so that it is ready in the first frame.
Rectangle {
    id: launch
    objectName: "launchImage"

    property color markColor: Style.theme

    color: Style.window

    Rectangle {
        id: mark
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -24
        width: 112
        height: 112
        radius: 28
        color: launch.markColor

        // A torn-off tape: three printed lines, the last one the result.
        Column {
            anchors.centerIn: parent
            spacing: 9
            Rectangle { width: 46; height: 6; radius: 3; color: Qt.rgba(1, 1, 1, 0.55); anchors.right: parent.right }
            Rectangle { width: 34; height: 6; radius: 3; color: Qt.rgba(1, 1, 1, 0.55); anchors.right: parent.right }
            Rectangle { width: 62; height: 10; radius: 5; color: "#FFFFFF" }
        }
    }

    Text {
        anchors.top: mark.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Velmora" // not translated: the product's name
        color: Style.text
        font.pixelSize: 26
        font.weight: Font.DemiBold
        font.letterSpacing: 1
    }
}
