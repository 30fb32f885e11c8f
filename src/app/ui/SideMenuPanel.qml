import QtQuick
import Velmora.Base

// The side menu's panel. Its rows (settings, GSTIN search, tools, rates, themes, sharing,
// feedback) come with the side menu itself; until then it shows the application's name.
Rectangle {
    id: panel
    objectName: "LeftmenuVC"
    color: Style.panel

    Column {
        x: 24
        y: 48
        spacing: 6
        Text {
            text: "Velmora"
            color: Style.text
            font.pixelSize: 28
            font.weight: Font.DemiBold
        }
        Text {
            text: qsTr("GST desk calculator")
            color: Style.secondaryText
            font.pixelSize: 15
        }
    }
}
