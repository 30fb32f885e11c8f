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

    function leave() {
        if (controller.isFromMenu)
            StackView.view.pop()
        else
            controller.tapCancel()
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
