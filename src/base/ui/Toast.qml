import QtQuick

// A short confirmation near the bottom of the window ("Copied to clipboard"). It shows over
// everything in the window, the open side menu and sheets among them: once asked for, it moves
// to the window's content item above Qt Quick Controls' overlay (which holds every popup and
// stands at z 1000001 there). A toast asked for while another shows replaces it.
Rectangle {
    id: toast
    objectName: "toast"

    property alias text: label.text

    function show(message) {
        const top = toast.Window.contentItem
        if (top && toast.parent !== top)
            toast.parent = top
        Toasts.shown(toast)
        label.text = message
        fade.restart()
        announcer.announce(message)
    }

    Connections {
        target: Toasts
        function onShown(other: Item) {
            if (other !== toast) {
                fade.stop()
                toast.opacity = 0
            }
        }
    }

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 96
    // A long message (a file's whole path) wraps rather than running off the window's edges.
    width: Math.min(label.implicitWidth, parent ? parent.width - 56 : label.implicitWidth) + 32
    height: Math.max(40, label.height + 20)
    radius: 20
    color: Style.dark ? "#F2F3F5" : "#16181C"
    opacity: 0
    visible: opacity > 0
    z: 1000002

    Text {
        id: label
        anchors.centerIn: parent
        width: toast.width - 32
        color: Style.dark ? "#16181C" : "#F2F3F5"
        font.pixelSize: 14
        wrapMode: Text.WrapAnywhere
        horizontalAlignment: Text.AlignHCenter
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
