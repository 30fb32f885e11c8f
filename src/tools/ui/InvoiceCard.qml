import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Tools

// The card of the maker's invoice app: a tap on the card is counted; "Download" opens the
// app's store page.
AbstractButton {
    id: card

    required property ToolsListVC controller

    objectName: "iCell"
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: heading.text
    onClicked: controller.selectItem(3, 0)

    background: Rectangle { radius: 14; color: Style.panel }

    Item {
        anchors.fill: parent
        Rectangle {
            id: badge
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(parent.height - 32, 96)
            height: width
            radius: width * 0.22
            color: Style.theme
            Icon {
                anchors.centerIn: parent
                width: parent.width * 0.55
                height: width
                path: ToolIcons.path("ic_invoice")
                color: Style.onTheme
            }
        }
        Column {
            anchors.left: badge.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text {
                id: heading
                width: parent.width
                text: qsTr("GST invoices in a minute")
                textFormat: Text.PlainText
                color: Style.text
                font.pixelSize: Style.tablet ? 22 : 17
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width
                text: qsTr("Our invoice app turns a sale into a GST invoice to share as a PDF.")
                textFormat: Text.PlainText
                color: Style.secondaryText
                font.pixelSize: Style.tablet ? 17 : 13
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            CardButton {
                objectName: "btnDownload"
                text: qsTr("Download")
                onClicked: card.controller.downloadTapped()
            }
        }
    }
}
