import QtQuick
import QtQuick.Controls.Basic

// A button of a dialog, as the application draws them: a pill, filled when it is the one Enter
// means. Enter presses it when it has the keyboard, as Space does.
Button {
    id: button
    property bool filled: false
    property bool destructive: false
    implicitHeight: 40
    implicitWidth: Math.max(96, implicitContentWidth + 32)
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    contentItem: Text {
        text: button.text
        color: button.filled ? (button.destructive ? "#FFFFFF" : Style.onTheme) : Style.text
        font.pixelSize: 15
        font.weight: button.filled ? Font.DemiBold : Font.Normal
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideMiddle
        textFormat: Text.PlainText
    }
    background: Rectangle {
        radius: height / 2
        color: button.filled ? (button.destructive ? Style.destructiveFill : Style.theme)
                             : (button.down ? Style.raisedPressed : Style.raised)
        opacity: button.down && button.filled ? 0.8 : 1
        // The keyboard's ring, outside the fill so it shows on any colour.
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: Style.text
            visible: button.activeFocus
        }
    }
}
