import QtQuick
import Velmora.Base
import Velmora.Tools

// The rating card: "Yes" opens the store's review page, "No" hides the card for this visit.
Rectangle {
    id: card

    required property ToolsListVC controller

    objectName: "rCell"
    radius: 14
    color: Style.panel

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: card.controller.tablet ? 14 : 8
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: card.controller.tablet ? 40 : 30
            height: width
            path: ToolIcons.path("ic_rate")
            color: Style.accent
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Enjoying Velmora? Would you rate it on the store?")
            textFormat: Text.PlainText
            color: Style.text
            font.pixelSize: card.controller.tablet ? 20 : 15
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            CardButton {
                objectName: "btnNo"
                text: qsTr("No")
                outlined: true
                onClicked: card.controller.noTapped()
            }
            CardButton {
                objectName: "btnYes"
                text: qsTr("Yes")
                onClicked: card.controller.yesTapped()
            }
        }
    }
}
