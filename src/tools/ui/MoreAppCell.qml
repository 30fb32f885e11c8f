pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Tools

// The more-apps card: a carousel of the maker's other apps. The icon nearest the middle grows,
// a scroll always comes to rest with an icon centred, the centred app's name shows below, and
// the carousel advances by itself until the first drag (or arrow key).
Rectangle {
    id: cell

    required property MoreAppCellController controller

    objectName: "mCell"
    radius: 14
    color: Style.panel

    Text {
        id: heading
        x: 16
        y: 12
        width: parent.width - 32
        text: qsTr("More apps from us")
        textFormat: Text.PlainText
        color: Style.text
        font.pixelSize: Style.tablet ? 22 : 17
        font.weight: Font.DemiBold
    }

    ListView {
        id: collection_App
        objectName: "collection_App"
        anchors.top: heading.bottom
        anchors.bottom: lblName.top
        width: parent.width
        orientation: ListView.Horizontal
        clip: true
        model: cell.controller.appArray
        spacing: cell.controller.spacing
        boundsBehavior: Flickable.StopAtBounds
        flickDeceleration: 1500
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: qsTr("More apps")
        // The insets that let the first and the last icon reach the middle.
        leftMargin: cell.controller.sideInset
        rightMargin: cell.controller.sideInset

        onWidthChanged: cell.controller.prepare(width, height)
        onHeightChanged: cell.controller.prepare(width, height)
        onContentXChanged: cell.controller.layoutPassed(toLayout(contentX))
        onDraggingChanged: if (dragging) {
            snap.stop()
            cell.controller.dragStarted()
        }
        // A fling is cut short where it would have ended, on the icon nearest there.
        onFlickStarted: {
            const v = horizontalVelocity
            const proposed = contentX + v * Math.abs(v) / (2 * flickDeceleration)
            cancelFlick()
            settle(proposed)
        }
        onMovementEnded: if (!snap.running) settle(contentX)
        Component.onCompleted: {
            cell.controller.prepare(width, height)
            cell.controller.startAutoScroll()
        }

        // Scroll positions as the layout counts them, from the start of the left inset.
        function toLayout(x: real): real { return x - originX + leftMargin }
        function fromLayout(offset: real): real { return offset + originX - leftMargin }

        function settle(proposed: real) {
            const offset = fromLayout(cell.controller.snapOffset(toLayout(proposed)))
            const first = originX - leftMargin
            const last = originX + contentWidth + rightMargin - width
            scrollTo(Math.max(first, Math.min(offset, last)))
        }

        function scrollTo(x: real) {
            snap.to = x
            snap.restart()
        }

        function step(by: int) {
            cell.controller.dragStarted()
            const middle = contentX + width / 2
            const index = Math.max(0, Math.min(count - 1, indexAt(middle, height / 2) + by))
            scrollTo(fromLayout(cell.controller.offsetCentring(index)))
        }
        Keys.onLeftPressed: step(-1)
        Keys.onRightPressed: step(1)
        // Enter and Space open the app in the middle, the one named below (the icons overlap
        // as they zoom, so the point in the middle may lie on a neighbour too).
        function openCentred() {
            const names = cell.controller.appArray
            for (let i = 0; i < names.length; ++i) {
                if (names[i] === cell.controller.lblName) {
                    cell.controller.appTapped(i)
                    return
                }
            }
        }
        Keys.onReturnPressed: openCentred()
        Keys.onEnterPressed: openCentred()
        Keys.onSpacePressed: openCentred()

        NumberAnimation {
            id: snap
            target: collection_App
            property: "contentX"
            duration: 300
            easing.type: Easing.OutCubic
        }

        delegate: AbstractButton {
            id: moreAppCell

            required property string modelData
            required property int index
            readonly property real zoom: cell.controller.zoom(
                x + width / 2 - (ListView.view.contentX + ListView.view.width / 2))

            objectName: "moreApp_" + modelData
            width: cell.controller.itemSide
            height: ListView.view.height
            z: Math.round(zoom)
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.Button
            Accessible.name: modelData
            onClicked: cell.controller.appTapped(index)
            // The list's current item holds the keyboard, and need not be the centred one.
            Keys.onSpacePressed: collection_App.openCentred()
            Keys.onReturnPressed: collection_App.openCentred()
            Keys.onEnterPressed: collection_App.openCentred()

            background: null
            contentItem: Item {
                // Sized, not scaled: a scaled rounded rectangle leaves dark notches at its
                // corners in the software renderer.
                Rectangle {
                    objectName: "imgApp"
                    anchors.centerIn: parent
                    width: Math.round(moreAppCell.width * 0.78 * moreAppCell.zoom)
                    height: width
                    radius: width * 0.22
                    antialiasing: true
                    color: Style.theme
                    Icon {
                        anchors.centerIn: parent
                        width: parent.width * 0.56
                        height: width
                        path: ToolIcons.path(moreAppCell.modelData)
                        color: Style.onTheme
                    }
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: 8
            border.width: collection_App.activeFocus ? 2 : 0
            border.color: Style.theme
        }
    }

    Connections {
        target: cell.controller
        function onScrollRequested(index: int) {
            collection_App.scrollTo(collection_App.fromLayout(cell.controller.offsetCentring(index)))
        }
    }

    Text {
        id: lblName
        objectName: "lblName"
        anchors.bottom: btnInstall.top
        anchors.bottomMargin: 6
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: cell.controller.lblName
        textFormat: Text.PlainText
        color: Style.text
        font.pixelSize: Style.tablet ? 18 : 14
        font.weight: Font.DemiBold
    }

    CardButton {
        id: btnInstall
        objectName: "btnInstall"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        text: qsTr("See All Apps")
        onClicked: cell.controller.moreTapped()
    }
}
