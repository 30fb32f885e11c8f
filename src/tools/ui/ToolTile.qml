import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Tools

// A tool tile: its line icon over its title on the secondary background.
AbstractButton {
    id: tile

    required property string title
    required property string iconName

    objectName: "tile_" + title
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: qsTranslate("Tools", title)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: 12
        color: tile.down ? Style.raisedPressed : Style.panel
        border.width: tile.visualFocus ? 2 : 0
        border.color: Style.theme
    }

    contentItem: Column {
        topPadding: tile.height * 0.18
        spacing: 6
        Icon {
            objectName: "img_" + tile.title
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(tile.width, tile.height) * 0.3
            height: width
            path: ToolIcons.path(tile.iconName)
            color: Style.accent
            strokeWidth: 1.7
        }
        // The title in two lines at most, smaller where a narrow window leaves no room for
        // its whole words ("Search Composition Taxpayer").
        Text {
            objectName: "lblTitle"
            x: 6
            width: tile.width - 12
            // Room for two lines: a title that would need a third is set smaller.
            height: Math.ceil(font.pixelSize * 2.5)
            text: qsTranslate("Tools", tile.title)
            textFormat: Text.PlainText
            color: Style.text
            font.pixelSize: Style.tablet ? 17 : 13
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            wrapMode: Text.WordWrap
        }
    }
}
