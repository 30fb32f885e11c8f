import QtQuick
import Velmora.Base

// One return filing (fCell): period, return type, date of filing and status, 115 points high,
// on the secondary background for even rows and the tertiary one for odd rows.
Rectangle {
    id: cell

    required property int index
    required property string period
    required property string type
    required property string filingDate
    required property string status
    required property bool odd
    property bool tablet: false

    objectName: "fCell_" + index
    height: 115
    // The platform's secondary and tertiary system backgrounds, in our palette.
    readonly property color secondaryBackground: Style.dark ? Style.panel : Style.window
    readonly property color tertiaryBackground: Style.dark ? Style.raised : Style.panel
    color: odd ? tertiaryBackground : secondaryBackground

    Column {
        x: Style.margin + 4
        width: parent.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Item {
            width: parent.width
            height: Math.max(lblDate.implicitHeight, lblStatus.implicitHeight)
            Text {
                id: lblDate
                objectName: "lblDate"
                width: parent.width - lblStatus.width - 8
                text: cell.period
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Style.text
                font.pixelSize: cell.tablet ? 21 : 17
                font.weight: Font.DemiBold
            }
            Text {
                id: lblStatus
                objectName: "lblStatus"
                anchors.right: parent.right
                width: Math.min(implicitWidth, parent.width / 2)
                text: cell.status
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Style.accentText
                font.pixelSize: cell.tablet ? 19 : 15
                font.weight: Font.DemiBold
            }
        }
        Text {
            objectName: "lblType"
            width: parent.width
            text: cell.type
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Style.text
            font.pixelSize: cell.tablet ? 19 : 15
        }
        Text {
            objectName: "lblFillDate"
            width: parent.width
            text: cell.filingDate
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Style.secondaryText
            font.pixelSize: cell.tablet ? 17 : 14
            font.family: Style.numberFont
        }
    }
}
