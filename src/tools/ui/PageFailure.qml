import QtQuick
import Velmora.Base

// What a page that could not be loaded leaves on screen: a plain message and Retry.
Rectangle {
    id: failure

    property string message
    signal retry()

    color: Style.window

    // A click on the message stays here: passed through to the web view underneath, it would
    // hand that hidden view the keyboard, and Escape and Alt+Left with it.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16

        Text {
            width: parent.width
            text: qsTr("This page could not be opened.")
            textFormat: Text.PlainText
            color: Style.text
            font.pixelSize: Style.tablet ? 22 : 18
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "lblFailure"
            width: parent.width
            text: failure.message
            textFormat: Text.PlainText
            color: Style.secondaryText
            font.pixelSize: Style.tablet ? 18 : 15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        CardButton {
            objectName: "btnRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Retry")
            onClicked: failure.retry()
        }
    }
}
