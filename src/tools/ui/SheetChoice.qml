import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base

// One choice of an action sheet.
AbstractButton {
    id: choice
    property bool bold: false
    property real radius: 0
    objectName: "sheetItem_" + text
    implicitHeight: Style.tablet ? 60 : 52
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    background: Rectangle {
        radius: choice.radius
        color: choice.down ? Style.raised : Style.panel
        border.width: choice.visualFocus ? 2 : 0
        border.color: Style.theme
        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: Style.hairline
            visible: choice.radius === 0
        }
    }
    contentItem: Text {
        text: choice.text
        textFormat: Text.PlainText
        color: Style.accentText
        font.pixelSize: Style.tablet ? 20 : 17
        font.weight: choice.bold ? Font.DemiBold : Font.Normal
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
