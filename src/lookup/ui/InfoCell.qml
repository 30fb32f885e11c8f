import QtQuick
import Velmora.Base

// One registration detail (iCell): its label and the record's value, sized to its content.
Rectangle {
    id: cell

    required property int index
    required property string label
    required property string value
    property bool tablet: false

    objectName: "iCell_" + index
    implicitHeight: column.implicitHeight + 2 * (tablet ? 16 : 12)
    color: Style.panel

    Column {
        id: column
        x: Style.margin + 4
        width: parent.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            objectName: "lblType"
            width: parent.width
            text: qsTranslate("Lookup", cell.label)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Style.secondaryText
            font.pixelSize: cell.tablet ? 17 : 13
        }
        Text {
            objectName: "lblValue"
            width: parent.width
            text: cell.value
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Style.text
            font.pixelSize: cell.tablet ? 21 : 16
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        x: Style.margin
        width: parent.width - x
        height: 1
        color: Style.hairline
    }
}
