pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Lookup

// The GSTIN search screen: the field, the search button and the saved taxpayers, newest first.
Rectangle {
    id: screen

    required property GSTverfyVC controller

    objectName: "GSTverfyVC"
    color: Style.window

    StackView.onActivating: controller.viewWillAppear()
    // Ready for typing as soon as the screen is in place, however it was opened: a menu that
    // closes over it hands the keyboard to the screen, which passes it on to the field.
    StackView.onActivated: txtGST.forceActiveFocus()
    onActiveFocusChanged: if (activeFocus) txtGST.forceActiveFocus()
    Component.onDestruction: controller.destroy()

    NavBar {
        id: bar
        width: parent.width
        title: qsTr("Search GSTIN")
        onBack: screen.StackView.view.pop()
    }

    Column {
        id: entry
        anchors.top: bar.bottom
        anchors.topMargin: Style.margin + 4
        x: Style.margin + 4
        width: parent.width - 2 * x
        spacing: Style.margin

        GstinField {
            id: txtGST
            width: parent.width
            controller: screen.controller
            focus: true
            Keys.onReturnPressed: if (btnSearch.enabled) btnSearch.clicked()
            Keys.onEnterPressed: if (btnSearch.enabled) btnSearch.clicked()
        }

        GstinAdvisory {
            width: parent.width
            text: screen.controller.advisory
            problem: screen.controller.advisoryIsProblem
        }

        ActionButton {
            id: btnSearch
            objectName: "btnSearch"
            width: parent.width
            text: qsTr("Search")
            look: screen.controller.searchLook
            onClicked: screen.controller.searchTapped()
        }
    }

    ListView {
        id: tbl_Gst
        objectName: "tbl_Gst"
        anchors.top: entry.bottom
        anchors.topMargin: Style.margin + 8
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: screen.controller.tableVisible
        model: screen.controller.rows
        keyNavigationEnabled: true
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Saved taxpayers")
        boundsBehavior: Flickable.StopAtBounds

        delegate: GSTCell {
            width: ListView.view.width
            tablet: screen.controller.tablet
            onClicked: screen.controller.selectRow(index)
            Keys.onReturnPressed: screen.controller.selectRow(index)
            onDeleteRequested: screen.controller.deleteRow(index)
        }

        // Removed rows slide away and the rows below close the gap.
        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 200 }
            NumberAnimation { property: "x"; to: -tbl_Gst.width; duration: 200 }
        }
        displaced: Transition {
            NumberAnimation { property: "y"; duration: 200 }
        }
    }

    Text {
        objectName: "lblNoSavedGstins"
        anchors.top: entry.bottom
        anchors.topMargin: Style.margin * 3
        x: Style.margin + 4
        width: parent.width - 2 * x
        visible: !screen.controller.tableVisible
        text: qsTr("No saved GSTINs yet — search one above.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Style.secondaryText
        font.pixelSize: Style.tablet ? 20 : 15
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Component {
        id: detailsPage
        PageViewScreen {}
    }

    Connections {
        target: screen.controller
        function onShowDetails(details) {
            screen.StackView.view.push(detailsPage, { controller: details })
        }
    }
}
