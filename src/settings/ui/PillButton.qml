import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base

// A rounded text button of the personalisation screens: filled with the theme colour when
// `filled`, else a quiet raised one; `checked` marks a chosen option.
AbstractButton {
    id: button

    property bool filled: false

    implicitHeight: Style.tablet ? 56 : 44
    implicitWidth: Math.max(implicitHeight * 2, implicitContentWidth + 32)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: height / 2
        color: button.filled || button.checked
               ? (button.down ? Qt.darker(Style.theme, 1.15) : Style.theme)
               : (button.down ? Style.raisedPressed : Style.raised)
        opacity: button.enabled ? 1 : 0.45
        border.width: button.visualFocus ? 2 : 0
        border.color: Style.text
    }
    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        color: button.filled || button.checked ? Style.onTheme : Style.text
        opacity: button.enabled ? 1 : 0.6
        font.pixelSize: Style.tablet ? 20 : 16
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
