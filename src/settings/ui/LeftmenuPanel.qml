pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Settings

// The side menu's panel: Velmora's name over the grouped list of rows (tbl_menu), which is
// exactly as tall as its rows and scrolls when the window is shorter. The arrow keys move between
// rows, Enter or Space opens a row or flips its switch.
Rectangle {
    id: panel

    required property LeftmenuVC controller

    objectName: "LeftmenuVC"
    color: Style.window

    Component.onCompleted: controller.viewDidLoad()
    Component.onDestruction: controller.destroy()

    // The menu opened: the keyboard goes to its first row.
    function takeKeyboard() {
        tbl_menu.positionViewAtBeginning()
        tbl_menu.currentIndex = panel.nextRow(-1, 1)
        tbl_menu.forceActiveFocus()
    }

    function nextRow(from: int, step: int): int {
        for (let i = from + step; i >= 0 && i < tbl_menu.count; i += step) {
            const item = tbl_menu.itemAtIndex(i) as SideCell
            if (!item) {
                tbl_menu.positionViewAtIndex(i, ListView.Contain)
                continue
            }
            if (!item.isHeader)
                return i
        }
        return from
    }

    function activate(index: int) {
        const cell = tbl_menu.itemAtIndex(index) as SideCell
        if (!cell || cell.isHeader)
            return
        if (cell.isSwitch)
            panel.controller.switchValueDidChange(index, !cell.switchOn)
        else
            panel.controller.selectRow(index)
    }

    // Above the list, so that rows scrolled up pass under it.
    Rectangle {
        id: brand
        z: 1
        width: parent.width
        height: Style.tablet ? 96 : 72
        color: Style.window
        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "Velmora" // not translated: the product's name
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            color: Style.text
            font.pixelSize: Style.tablet ? 30 : 24
            font.weight: Font.DemiBold
        }
    }

    ListView {
        id: tbl_menu
        objectName: "tbl_menu"
        anchors.top: brand.bottom
        width: parent.width
        // tbl_height: the rows' own height, within the panel.
        height: Math.min(panel.controller.model.contentHeight, panel.height - brand.height)
        interactive: panel.controller.model.contentHeight > height
        clip: true
        focus: true
        currentIndex: -1
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        model: panel.controller.model
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Menu")
        // Drawn only: a screen reader has the rows themselves.
        ScrollIndicator.vertical: ScrollIndicator { Accessible.ignored: true }

        Keys.onUpPressed: {
            currentIndex = panel.nextRow(currentIndex, -1)
            positionViewAtIndex(currentIndex, ListView.Contain)
        }
        Keys.onDownPressed: {
            const next = panel.nextRow(currentIndex, 1)
            // Past the last row: the closing line comes into view too.
            if (next === currentIndex)
                positionViewAtEnd()
            else
                positionViewAtIndex(next, ListView.Contain)
            currentIndex = next
        }
        Keys.onReturnPressed: panel.activate(currentIndex)
        Keys.onEnterPressed: panel.activate(currentIndex)
        Keys.onSpacePressed: panel.activate(currentIndex)

        delegate: SideCell {
            width: ListView.view.width
            tablet: panel.controller.tablet
            current: tbl_menu.activeFocus && tbl_menu.currentIndex === index
            onClicked: panel.controller.selectRow(index)
            onSwitchToggled: (on) => panel.controller.switchValueDidChange(index, on)
        }
    }
}
