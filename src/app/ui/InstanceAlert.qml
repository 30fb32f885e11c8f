import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base

// What a second start of the program shows when Velmora is already running but does not take
// its quick action: without it the person would see nothing happen at all.
Window {
    id: alert
    objectName: "instanceAlert"

    required property string message

    width: 360
    height: 190
    minimumWidth: 300
    minimumHeight: 170
    visible: true
    title: "Velmora" // not translated: the product's name
    color: Style.panel

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        Text {
            objectName: "lblTitle"
            width: parent.width
            text: qsTr("Alert")
            textFormat: Text.PlainText
            color: Style.text
            font.pixelSize: 17
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "lblMessage"
            width: parent.width
            text: alert.message
            textFormat: Text.PlainText
            color: Style.text
            font.pixelSize: 14
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "btnOK"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("OK")
            focus: true
            Accessible.name: qsTr("OK")
            onClicked: alert.close()
            Keys.onReturnPressed: alert.close()
            Keys.onEnterPressed: alert.close()
            Keys.onEscapePressed: alert.close()
        }
    }
}
