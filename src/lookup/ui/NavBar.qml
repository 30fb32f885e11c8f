import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Velmora.Base

// The bar over a pushed screen: a back button and the screen's title.
Rectangle {
    id: bar

    property string title
    signal back()

    implicitHeight: Style.tablet ? 64 : 52
    color: Style.panel

    AbstractButton {
        id: backButton
        objectName: "btnBack"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 4
        width: 44
        height: 44
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Back")
        onClicked: bar.back()

        contentItem: Shape {
            ShapePath {
                strokeColor: Style.theme
                strokeWidth: 2.5
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: "M26 12 L16 22 L26 32" }
            }
        }
        background: Rectangle {
            radius: 10
            color: "transparent"
            border.width: backButton.visualFocus ? 2 : 0
            border.color: Style.theme
        }
    }

    Text {
        objectName: "navTitle"
        anchors.centerIn: parent
        width: parent.width - 2 * 56
        horizontalAlignment: Text.AlignHCenter
        text: bar.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Style.text
        font.pixelSize: Style.tablet ? 22 : 17
        font.weight: Font.DemiBold
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Style.hairline
    }
}
