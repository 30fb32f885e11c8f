pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Onboarding

// A first-run carousel: full-size pages side by side, swiped or dragged with the mouse, a page
// indicator, the page's title (and, on the tips carousel, its description) and the advance
// button. Left and Right turn the pages; Enter or Space presses the button.
Rectangle {
    id: screen
    objectName: screen.controller.tips ? "ViewController" : "OnboardingVC"

    required property CarouselVC controller

    color: Style.window
    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: screen.controller.tips ? qsTr("Tips") : qsTr("Welcome to Velmora")

    Component.onCompleted: {
        screen.controller.screenLoaded()
        screen.forceActiveFocus()
    }
    Component.onDestruction: screen.controller.destroy()

    function scrollTo(page: int) {
        if (page < 0 || page >= collection.count)
            return
        scroll.stop()
        scroll.to = page * collection.width
        scroll.start()
    }

    Keys.onPressed: (event) => {
        if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
            return
        if (event.key === Qt.Key_Right) {
            screen.scrollTo(screen.controller.scrolIndex + 1)
        } else if (event.key === Qt.Key_Left) {
            screen.scrollTo(screen.controller.scrolIndex - 1)
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                   || event.key === Qt.Key_Space) {
            btnNext.press()
        } else {
            return
        }
        event.accepted = true
    }

    Connections {
        target: screen.controller
        function onScrollRequested(page: int) { screen.scrollTo(page) }
    }

    ListView {
        id: collection
        objectName: "collection_onBoard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: texts.top
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.NoHighlightRange
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        spacing: 0
        model: screen.controller.pictures
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Pages")

        delegate: Item {
            id: cell
            objectName: "OnboardCell"
            required property string modelData
            required property int index
            width: collection.width
            height: collection.height
            BoardPicture {
                anchors.centerIn: parent
                width: Math.min(parent.width * 0.8, parent.height * 0.8, 420)
                height: width
                picture: cell.modelData
                playing: cell.index === screen.controller.scrolIndex
            }
        }

        onContentXChanged: screen.controller.scrolled(contentX - originX, width, width)
        // A resized window keeps the current page in place.
        onWidthChanged: positionViewAtIndex(screen.controller.scrolIndex, ListView.Beginning)

        NumberAnimation {
            id: scroll
            target: collection
            property: "contentX"
            duration: 300
            easing.type: Easing.InOutQuad
        }
    }

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: btnNext.top
        anchors.margins: 24
        anchors.bottomMargin: 28
        spacing: 14

        // The indicator keeps its room when hidden, so the page above does not jump.
        Item {
            width: parent.width
            height: 8

            // The page indicator: one dot a page, the current one in the theme colour.
            Row {
                id: pageControll
                objectName: "pageControll"
                anchors.centerIn: parent
                spacing: 8
                visible: screen.controller.pageIndicatorVisible
                Accessible.role: Accessible.Indicator
                Accessible.name: qsTr("Page %1 of %2").arg(screen.controller.scrolIndex + 1)
                                                      .arg(collection.count)
                Repeater {
                    model: collection.count
                    delegate: Rectangle {
                        required property int index
                        width: 8
                        height: 8
                        radius: 4
                        color: index === screen.controller.scrolIndex ? Style.theme
                                                                      : Style.secondaryText
                    }
                }
            }
        }

        Text {
            id: lblTitle
            objectName: "lblTitle"
            width: parent.width
            text: qsTranslate("Onboarding", screen.controller.title)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Style.text
            font.pixelSize: screen.controller.tips ? 24 : 18
            font.bold: true
            // The feature carousel's two-line titles breathe a little more.
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize + (screen.controller.tips ? 6 : 7)
        }

        Text {
            id: lblDesc
            objectName: "lblDesc"
            visible: screen.controller.tips
            width: parent.width
            text: qsTranslate("Onboarding", screen.controller.desc)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Style.secondaryText
            font.pixelSize: 16
        }
    }

    Button {
        id: btnNext
        objectName: "btnNext"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
        width: Math.min(parent.width - 48, 360)
        height: 52
        text: qsTranslate("Onboarding", screen.controller.buttonTitle)
        Accessible.name: text
        focusPolicy: Qt.NoFocus
        transformOrigin: Item.Center

        function press() {
            if (!screen.controller.tips)
                squeeze.restart()
            screen.controller.btnNextTapped()
        }
        onClicked: btnNext.press()

        contentItem: Text {
            text: btnNext.text
            textFormat: Text.PlainText
            color: Style.onTheme
            font.pixelSize: 18
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 14
            color: btnNext.down ? Qt.darker(Style.theme, 1.15) : Style.theme
        }

        // The feature carousel's button gives a little under the finger.
        SequentialAnimation {
            id: squeeze
            NumberAnimation { target: btnNext; property: "scale"; to: 0.95; duration: 50 }
            NumberAnimation { target: btnNext; property: "scale"; to: 1; duration: 50 }
        }
    }
}
