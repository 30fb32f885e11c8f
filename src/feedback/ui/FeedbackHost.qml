pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Feedback

// Presents the rating card that FeedbackScreens holds, modally over the whole window; the screen
// below stays visible around the card. Focus goes back where it was once the card has gone.
// Without feedback screens (null) it shows nothing.
Item {
    id: host

    required property FeedbackScreens screens

    Connections {
        target: host.screens
        function onCardChanged() {
            if (host.screens.card)
                presentation.createObject(host, { "controller": host.screens.card })
        }
    }

    Component {
        id: presentation

        Popup {
            id: popup
            objectName: "feedbackPopup"

            required property FeedbackVC controller

            parent: T.Overlay.overlay
            x: 0
            y: 0
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            padding: 0
            modal: true
            focus: true
            closePolicy: Popup.NoAutoClose
            background: null
            T.Overlay.modal: Item {}

            exit: Transition {
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 }
            }

            Component.onCompleted: open()
            onClosed: {
                host.screens.cardDismissed()
                popup.destroy()
            }

            Connections {
                target: popup.controller
                function onDismissRequested() { popup.close() }
            }

            FeedbackCard {
                anchors.fill: parent
                controller: popup.controller
            }
        }
    }
}
