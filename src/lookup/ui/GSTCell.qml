pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base

// A saved taxpayer (gCell): legal name and GSTIN. Swipe it left, press Delete, or open its menu
// (right click or press and hold) to remove it.
SwipeDelegate {
    id: cell

    required property int index
    required property string name
    required property string gstin
    property bool tablet: false
    signal deleteRequested()

    objectName: "gCell_" + index
    height: tablet ? 97.5 : 65
    padding: 0
    leftPadding: Style.margin + 4
    rightPadding: Style.margin + 4
    focusPolicy: Qt.StrongFocus
    Accessible.name: name + ", " + gstin

    Keys.onDeletePressed: cell.deleteRequested()
    onPressAndHold: menu.popup()

    contentItem: Column {
        spacing: 4
        Text {
            objectName: "lblName"
            width: parent.width
            text: cell.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Style.text
            font.pixelSize: cell.tablet ? 22 : 16
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "lblGST"
            width: parent.width
            text: cell.gstin
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Style.secondaryText
            font.pixelSize: cell.tablet ? 19 : 14
            font.family: Style.numberFont
        }
        Text {
            objectName: "lblDate"
            visible: false
            textFormat: Text.PlainText
        }
    }

    // No selection highlight: a press leaves the row as it is. The ring shows where the
    // keyboard is, also after the arrow keys moved it (which Qt does not count as visual focus).
    background: Rectangle {
        color: Style.panel
        border.width: cell.activeFocus ? 2 : 0
        border.color: Style.theme
        Rectangle {
            anchors.bottom: parent.bottom
            x: Style.margin
            width: parent.width - x
            height: 1
            color: Style.hairline
        }
    }

    swipe.right: Rectangle {
        objectName: "btnSwipeDelete"
        width: 96
        height: cell.height
        anchors.right: parent ? parent.right : undefined
        color: Style.destructiveFill
        Text {
            anchors.centerIn: parent
            text: qsTr("Delete")
            textFormat: Text.PlainText
            color: Style.readableOn(Style.destructiveFill)
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        SwipeDelegate.onClicked: {
            cell.swipe.close()
            cell.deleteRequested()
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: (mouse) => menu.popup(mouse.x, mouse.y)
    }

    // Drawn in the app's colours: the toolkit's own menu stays white in the dark.
    Menu {
        id: menu
        objectName: "rowMenu"
        background: Rectangle {
            implicitWidth: 180
            radius: 8
            color: Style.panel
            border.width: 1
            border.color: Style.hairline
        }
        MenuItem {
            id: deleteItem
            objectName: "menuDelete"
            text: qsTr("Delete")
            onTriggered: cell.deleteRequested()
            contentItem: Text {
                text: deleteItem.text
                textFormat: Text.PlainText
                color: Style.destructive
                font.pixelSize: 15
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 6
                color: deleteItem.highlighted ? Style.raised : "transparent"
            }
        }
    }
}
