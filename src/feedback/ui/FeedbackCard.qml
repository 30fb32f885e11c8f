pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Feedback

// The rating card over the current screen, which stays visible around it. The card grows from
// the bottom edge; the stars slide through it to the place the rating asks for, and the message
// and the text box follow them.
FocusScope {
    id: screen

    required property FeedbackVC controller

    objectName: "FeedbackVC"
    focus: true

    Component.onCompleted: screen.controller.viewLoaded()
    Keys.onEscapePressed: screen.controller.skipTapped()

    readonly property int slide: 300

    // A soft edge above the card, so that it stands off a screen of the same colour.
    Rectangle {
        x: card.x - 1
        y: card.y - 3
        width: card.width + 2
        height: card.height + 3
        radius: card.radius + 2
        color: Qt.rgba(0, 0, 0, Style.dark ? 0.35 : 0.08)
        visible: card.height > 0
    }

    Rectangle {
        id: card
        objectName: "feedbackCard"
        width: Math.min(screen.width, Style.tablet ? 640 : 520)
        height: screen.controller.cardHeight
        x: (screen.width - width) / 2
        y: screen.height - height
        radius: 15
        color: Style.panel
        border.color: Style.hairline
        clip: true
        Behavior on height { NumberAnimation { duration: screen.slide; easing.type: Easing.InOutQuad } }

        // Square bottom corners: the card stands on the window's edge.
        Rectangle {
            width: parent.width
            height: parent.radius
            anchors.bottom: parent.bottom
            color: parent.color
        }

        Text {
            id: heading
            y: Style.tablet ? 36 : 28
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Rate Velmora")
            color: Style.text
            font.pixelSize: Style.tablet ? 26 : 20
            font.weight: Font.DemiBold
        }

        Button {
            id: btnSkip
            objectName: "btnSkip"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: heading.verticalCenter
            flat: true
            text: qsTr("Skip")
            Accessible.name: text
            font.pixelSize: Style.tablet ? 20 : 16
            contentItem: Text {
                text: btnSkip.text
                font: btnSkip.font
                color: Style.secondaryText
            }
            background: Rectangle {
                radius: 8
                color: btnSkip.down ? Style.raised : "transparent"
                border.width: btnSkip.visualFocus ? 2 : 0
                border.color: Style.theme
            }
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: screen.controller.skipTapped()
        }

        Text {
            id: lblStatus
            objectName: "lblStatus"
            // Under the stars, wherever they are on their way.
            y: stars.y + stars.height + 14 - card.y
            x: 20
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: Style.text
            font.pixelSize: Style.tablet ? 20 : 15

            // A new message fades in over the old one.
            property string next: qsTranslate("Feedback", screen.controller.message)
            onNextChanged: fade.restart()
            Component.onCompleted: showNext()
            function showNext() { lblStatus.text = lblStatus.next }
            SequentialAnimation {
                id: fade
                NumberAnimation {
                    target: lblStatus; property: "opacity"; to: 0; duration: 200
                    easing.type: Easing.InOutQuad
                }
                ScriptAction { script: lblStatus.showNext() }
                NumberAnimation {
                    target: lblStatus; property: "opacity"; to: 1; duration: 200
                    easing.type: Easing.InOutQuad
                }
            }
        }

        ScrollView {
            id: textBox
            y: lblStatus.y + lblStatus.height + 12
            x: 20
            width: parent.width - 40
            height: screen.controller.textHeight
            visible: screen.controller.textBoxVisible
            clip: true
            Behavior on height { NumberAnimation { duration: screen.slide; easing.type: Easing.InOutQuad } }

            background: Rectangle {
                radius: 10
                color: Style.raised
                border.width: txtView.activeFocus ? 2 : 0
                border.color: Style.theme
            }

            TextArea {
                id: txtView
                objectName: "txtView"
                Accessible.name: qsTr("Your feedback")
                placeholderText: qsTr("Tell us what we could do better")
                placeholderTextColor: Style.secondaryText
                color: Style.text
                font.pixelSize: Style.tablet ? 19 : 15
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                selectByMouse: true
                background: null
                KeyNavigation.priority: KeyNavigation.BeforeItem
                KeyNavigation.tab: btnSubmit
                KeyNavigation.backtab: stars
            }
        }

        Button {
            id: btnSubmit
            objectName: "btnSubmit"
            x: 20
            width: parent.width - 40
            height: Style.tablet ? 60 : 50
            y: card.height - height - (Style.tablet ? 30 : 20)
            text: qsTranslate("Feedback", screen.controller.buttonTitle)
            Accessible.name: text
            enabled: screen.controller.buttonEnabled
            opacity: screen.controller.buttonOpacity
            font.pixelSize: Style.tablet ? 22 : 17
            font.weight: Font.DemiBold
            contentItem: Text {
                text: btnSubmit.text
                font: btnSubmit.font
                color: Style.onTheme
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 12
                color: btnSubmit.down ? Qt.darker(Style.theme, 1.15) : Style.theme
                border.width: btnSubmit.visualFocus ? 2 : 0
                border.color: Style.text
            }
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: screen.controller.submitTapped(txtView.text)
        }
    }

    StarRatingView {
        id: stars
        objectName: "starView"
        focus: true
        x: (screen.width - width) / 2
        y: screen.height - screen.controller.starLift - height / 2
        starSize: 40
        starSpacing: 10
        Behavior on y { NumberAnimation { duration: screen.slide; easing.type: Easing.InOutQuad } }
        onRated: (value) => screen.controller.ratingChanged(value)
        Keys.onReturnPressed: if (btnSubmit.enabled) btnSubmit.clicked()
        Keys.onEnterPressed: if (btnSubmit.enabled) btnSubmit.clicked()
    }
}
