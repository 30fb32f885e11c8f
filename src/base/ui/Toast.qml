import QtQuick

// A short confirmation near the bottom of the window ("Copied to clipboard").
Rectangle {
    id: toast
    objectName: "toast"

    property alias text: label.text

    function show(message) {
        label.text = message
        fade.restart()
        announcer.announce(message)
    }

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 96
    width: label.implicitWidth + 32
    height: 40
    radius: 20
    color: Style.dark ? "#F2F3F5" : "#16181C"
    opacity: 0
    visible: opacity > 0
    z: 1000

    Text {
        id: label
        anchors.centerIn: parent
        color: Style.dark ? "#16181C" : "#F2F3F5"
        font.pixelSize: 14
        textFormat: Text.PlainText
    }

    // Spoken at once, outside the fading toast, which is not yet showing when it is asked for.
    Announcer {
        id: announcer
        parent: toast.parent
    }

    SequentialAnimation {
        id: fade
        NumberAnimation { target: toast; property: "opacity"; to: 1; duration: 120 }
        PauseAnimation { duration: 1600 }
        NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 250 }
    }
}
