import QtQuick
import Velmora.Base
import Velmora.Tools

// A short note at the foot of a web screen when a download was refused; it fades after a while.
Rectangle {
    id: note

    required property WebPageVC controller

    objectName: "downloadNote"
    x: 12
    width: parent ? parent.width - 24 : 0
    height: label.implicitHeight + 20
    anchors.bottomMargin: 12
    radius: 10
    color: Style.raised
    opacity: 0
    visible: opacity > 0

    Text {
        id: label
        anchors.centerIn: parent
        width: parent.width - 24
        text: note.controller.downloadNote
        textFormat: Text.PlainText
        color: Style.text
        font.pixelSize: 14
        wrapMode: Text.WordWrap
    }

    Connections {
        target: note.controller
        function onDownloadNoteChanged() { show.restart() }
    }

    SequentialAnimation {
        id: show
        NumberAnimation { target: note; property: "opacity"; to: 1; duration: 150 }
        PauseAnimation { duration: 5000 }
        NumberAnimation { target: note; property: "opacity"; to: 0; duration: 400 }
    }
}
