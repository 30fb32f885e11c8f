pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Tools

// The GST tools catalogue: titled sections of tool tiles and cards in a grid that reflows to the
// window's width. Presented from the calculator it has "Cancel"; pushed from the side menu, a
// back button.
Rectangle {
    id: screen

    required property ToolsListVC controller

    objectName: "ToolsListVC"
    color: Style.window

    Component.onDestruction: controller.destroy()
    StackView.onActivated: collectionView.forceActiveFocus()
    Keys.onEscapePressed: screen.leave()
    // Arrows reach here when the screen itself holds the keyboard, as it does once presented.
    Keys.onPressed: (event) => {
        if (event.modifiers === Qt.NoModifier && screen.moveFocus(event.key))
            event.accepted = true
    }

    function leave() {
        if (controller.isFromMenu)
            StackView.view.pop()
        else
            controller.tapCancel()
    }

    // The tiles and cards' buttons that take the keyboard, with their centres in the list.
    function focusables(): list<var> {
        const found = []
        const walk = (item) => {
            if (!item.visible || !item.enabled)
                return
            if (item.activeFocusOnTab)
                found.push({ item: item, at: item.mapToItem(collectionView.contentItem,
                                                             item.width / 2, item.height / 2) })
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(collectionView.contentItem)
        return found
    }

    // The arrow keys in the grid: Left and Right step through the tiles and buttons in reading
    // order, Up and Down to the nearest one in the row above or below. The first arrow lands on
    // the first tile. The one reached shows its ring and is scrolled into view.
    function moveFocus(key: int): bool {
        const horizontal = key === Qt.Key_Left || key === Qt.Key_Right
        if (!horizontal && key !== Qt.Key_Up && key !== Qt.Key_Down)
            return false
        const all = screen.focusables()
        all.sort((a, b) => Math.abs(a.at.y - b.at.y) > 1 ? a.at.y - b.at.y : a.at.x - b.at.x)
        const current = all.findIndex((entry) => entry.item.activeFocus)
        let target = null
        if (current < 0) {
            target = all.length > 0 ? all[0] : null
        } else if (horizontal) {
            target = all[current + (key === Qt.Key_Right ? 1 : -1)] ?? null
        } else {
            const from = all[current].at
            const down = key === Qt.Key_Down
            const ahead = all.filter((entry) => down ? entry.at.y > from.y + 1 : entry.at.y < from.y - 1)
            if (ahead.length > 0) {
                const rowY = down ? ahead[0].at.y : ahead[ahead.length - 1].at.y
                const row = ahead.filter((entry) => Math.abs(entry.at.y - rowY) <= 1)
                target = row.reduce((best, entry) =>
                    Math.abs(entry.at.x - from.x) < Math.abs(best.at.x - from.x) ? entry : best)
            }
        }
        if (target) {
            target.item.forceActiveFocus(Qt.TabFocusReason)
            screen.reveal(target.item)
        }
        return true
    }

    function reveal(item: Item) {
        const top = item.mapToItem(collectionView.contentItem, 0, 0).y
        const bottom = top + item.height
        const view = collectionView
        let y = view.contentY
        if (top < view.contentY + 8)
            y = top - 8
        else if (bottom > view.contentY + view.height - 8)
            y = bottom - view.height + 8
        view.contentY = Math.max(view.originY,
                                 Math.min(y, view.originY + view.contentHeight - view.height))
    }

    NavBar {
        id: bar
        width: parent.width
        title: qsTr("GST Tools")
        showsBack: screen.controller.isFromMenu
        onBack: screen.StackView.view.pop()

        AbstractButton {
            id: btnCancel
            objectName: "btnCancel"
            visible: !screen.controller.isFromMenu
            height: 44
            width: implicitContentWidth + 16
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Cancel")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: screen.controller.tapCancel()
            contentItem: Text {
                text: qsTr("Cancel")
                textFormat: Text.PlainText
                color: Style.accentText
                font.pixelSize: Style.tablet ? 20 : 17
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 8
                color: "transparent"
                border.width: btnCancel.visualFocus ? 2 : 0
                border.color: Style.theme
            }
        }
    }

    ListView {
        id: collectionView
        objectName: "collectionView"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        focus: true
        model: screen.controller.sections
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        // Every section is built, also those scrolled out of sight, so that the arrow keys and
        // Tab can reach each tile and card.
        cacheBuffer: 4000
        Keys.onPressed: (event) => {
            if (event.modifiers === Qt.NoModifier && screen.moveFocus(event.key))
                event.accepted = true
        }
        // The window's size tells a small phone from a larger one.
        readonly property real windowWidth: screen.Window.width
        readonly property real windowHeight: screen.Window.height

        delegate: Column {
            id: section

            required property string title
            required property int kind
            required property list<string> rows
            required property list<string> icons
            required property int sectionIndex

            readonly property size itemSize: screen.controller.itemSize(
                kind, width, collectionView.windowWidth, collectionView.windowHeight)

            width: ListView.view.width

            Item {
                objectName: "toolsHeader"
                width: parent.width
                height: screen.controller.headerHeight()
                Text {
                    objectName: "toolsHeader_" + section.title
                    x: 14
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    width: parent.width - 28
                    text: qsTranslate("Tools", section.title)
                    textFormat: Text.PlainText
                    color: Style.secondaryText
                    font.pixelSize: Style.tablet ? 18 : 14
                    font.weight: Font.DemiBold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 0.6
                }
            }

            Item {
                width: parent.width
                height: content.height + 20

                // Only the section's own kind has anything to show.
                Column {
                    id: content
                    x: 10
                    y: 10
                    width: parent.width - 20

                    Grid {
                        columns: screen.controller.columns(section.width, collectionView.windowWidth,
                                                           collectionView.windowHeight)
                        columnSpacing: 2
                        rowSpacing: 2
                        Repeater {
                            model: section.kind === ToolSectionsModel.Tiles ? section.rows.length : 0
                            delegate: ToolTile {
                                required property int index
                                width: section.itemSize.width
                                height: section.itemSize.height
                                title: section.rows[index]
                                iconName: section.icons[index]
                                onClicked: screen.controller.selectItem(section.sectionIndex, index)
                            }
                        }
                    }
                    Repeater {
                        model: section.kind === ToolSectionsModel.InvoiceCard ? 1 : 0
                        delegate: InvoiceCard {
                            width: section.itemSize.width
                            height: section.itemSize.height
                            controller: screen.controller
                        }
                    }
                    Repeater {
                        model: section.kind === ToolSectionsModel.MoreCard ? 1 : 0
                        delegate: MoreAppCell {
                            width: section.itemSize.width
                            height: section.itemSize.height
                            controller: screen.controller.moreApps
                        }
                    }
                    Repeater {
                        model: section.kind === ToolSectionsModel.RateCard ? 1 : 0
                        delegate: RateCard {
                            width: section.itemSize.width
                            height: section.itemSize.height
                            controller: screen.controller
                        }
                    }
                }
            }
        }

        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 250 }
        }
    }

    ActionSheet {
        id: lawsSheet
        objectName: "lawsSheet"
        items: screen.controller.lawsItems
        centred: screen.controller.tablet
        onChosen: (index) => screen.controller.lawsItemChosen(index)
    }

    ActionSheet {
        id: formSheet
        objectName: "formSheet"
        title: qsTr("Select Form")
        items: screen.controller.formItems
        onChosen: (index) => screen.controller.formItemChosen(index)
    }

    Connections {
        target: screen.controller
        function onLawsSheetRequested() { lawsSheet.open() }
        function onFormSheetRequested() { formSheet.open() }
        function onPageRequested(page: WebViewVC) {
            screen.StackView.view.push(Qt.resolvedUrl("WebViewScreen.qml"), { controller: page })
        }
    }
}
