pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Base
import Velmora.Settings

// The theme picker: a row of the eight theme colours (collection_theme), six to a row's width
// with the rest reached by scrolling sideways, a check mark on the chosen one. Every tap (or
// Enter on a swatch chosen with the arrow keys) reports its colour at once; "Done" closes.
BottomSheet {
    id: picker

    required property ThemeVC controller

    objectName: "themeSheet"
    screenName: "ThemeVC"
    sheet: controller
    title: qsTr("Calculator Theme")
    sheetHeight: controller.tablet ? 300 : 220

    ListView {
        id: collection
        objectName: "collection_theme"
        anchors.left: parent.left
        anchors.right: parent.right
        height: itemSide
        // Square swatches, six to the row's width less its two 10-point insets.
        readonly property real itemSide: (width - 10 - 10) / 6
        orientation: ListView.Horizontal
        spacing: 10
        leftMargin: 10
        rightMargin: 10
        clip: true
        focus: true
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        model: picker.controller.colors
        currentIndex: Math.max(0, picker.controller.selectedIndex)
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Theme colours")
        // The arrow keys move the ring past the six swatches in view: the view follows it.
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
        Keys.onReturnPressed: picker.controller.swatchTapped(currentIndex)
        Keys.onEnterPressed: picker.controller.swatchTapped(currentIndex)
        Keys.onSpacePressed: picker.controller.swatchTapped(currentIndex)

        delegate: Rectangle {
            id: cell
            required property int index
            required property string modelData
            objectName: "themeCell" + index
            width: collection.itemSide
            height: collection.itemSide
            radius: width / 2
            color: "#" + modelData
            Accessible.role: Accessible.RadioButton
            Accessible.name: qsTr("Theme colour %1").arg(cell.modelData)
            Accessible.checked: cell.modelData === picker.controller.selectedTheme

            Icon {
                objectName: "check" + cell.index
                anchors.centerIn: parent
                width: parent.width * 0.5
                height: width
                path: "M5 12.5 L10 17.5 L19 7"
                color: Style.readableOn("#" + cell.modelData)
                strokeWidth: 3
                visible: cell.modelData === picker.controller.selectedTheme
            }
            // The keyboard's place in the row, inside the swatch so that the row's edge never
            // cuts it.
            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: Style.text
                visible: collection.activeFocus && collection.currentIndex === cell.index
            }
            TapHandler {
                onTapped: {
                    collection.currentIndex = cell.index
                    picker.controller.swatchTapped(cell.index)
                }
            }
        }
    }

    PillButton {
        objectName: "btnSave"
        anchors.top: collection.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: 160
        text: qsTr("Done")
        filled: true
        onClicked: picker.controller.closeTapped()
    }

    Connections {
        target: picker.controller
        function onScrollRequested(index: int) {
            collection.positionViewAtIndex(index, ListView.Contain)
        }
    }
}
