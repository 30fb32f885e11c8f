import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base

// A card's round-ended button: filled with the theme colour, or outlined in the rating card's
// blue (#0C88F6) for the quieter choice.
Button {
    id: button

    property bool outlined: false

    implicitHeight: Style.tablet ? 48 : 38
    implicitWidth: Math.max(110, contentItem.implicitWidth + 40)
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        color: button.outlined ? Style.ink("#0C88F6", 4.5) : Style.onTheme
        font.pixelSize: Style.tablet ? 19 : 15
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: height / 2
        color: button.outlined ? "transparent" : Style.theme
        border.width: button.outlined ? 1 : 0
        border.color: Style.ink("#0C88F6", 3)
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: button.visualFocus ? 2 : 0
            border.color: Style.text
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "#000000"
            opacity: button.down ? 0.15 : 0
        }
    }
}
