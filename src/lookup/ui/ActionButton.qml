import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Lookup

// A filled action button whose state (enabled, system blue or light grey, opacity) a controller
// decides.
Button {
    id: button

    // An actionLook from a controller, or any object with the same three members.
    property var look

    enabled: look.enabled
    opacity: look.opacity
    implicitHeight: Style.tablet ? 56 : 46
    // Reached by Tab; a click leaves the focus (and the keyboard) with the field.
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: text
    // Greyed out is told as disabled (ButtonAccessibility).
    readonly property bool reportsEnabledState: true
    onEnabledChanged: reader.enabledChanged(button)
    ScreenReader {
        id: reader
    }

    // The platform's system blue and light grey.
    readonly property color fill: button.look.highlighted ? (Style.dark ? "#0A84FF" : "#007AFF")
                                                          : "#AAAAAA"

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        color: Style.readableOn(button.fill)
        font.pixelSize: Style.tablet ? 20 : 16
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 10
        color: button.fill
        border.width: button.visualFocus ? 2 : 0
        border.color: Style.text
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "#000000"
            opacity: button.down ? 0.15 : 0
        }
    }
}
