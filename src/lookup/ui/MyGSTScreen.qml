pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Lookup

// My GSTIN: the user's own GSTIN, its registration details, and its QR code on a sheet.
Rectangle {
    id: screen

    required property MyGSTVC controller

    objectName: "MyGSTVC"
    color: Style.window

    Component.onDestruction: controller.destroy()
    // Ready for typing as soon as the screen is in place, however it was opened: a menu that
    // closes over it hands the keyboard to the screen, which passes it on to the field.
    StackView.onActivated: txtGST.forceActiveFocus()
    onActiveFocusChanged: if (activeFocus) txtGST.forceActiveFocus()

    NavBar {
        id: bar
        width: parent.width
        title: qsTr("My GSTIN")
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
            Keys.onReturnPressed: if (btnAdd.enabled) btnAdd.clicked()
            Keys.onEnterPressed: if (btnAdd.enabled) btnAdd.clicked()
        }

        GstinAdvisory {
            width: parent.width
            text: screen.controller.advisory
            problem: screen.controller.advisoryIsProblem
        }

        Row {
            width: parent.width
            spacing: Style.margin
            ActionButton {
                id: btnAdd
                objectName: "btnAdd"
                width: (parent.width - parent.spacing) / 2
                text: screen.controller.addReadsUpdate ? qsTr("Update GSTIN") : qsTr("Add GSTIN")
                look: screen.controller.addLook
                onClicked: screen.controller.buttonTapped(MyGSTVC.AddTag)
            }
            ActionButton {
                id: btnGenerate
                objectName: "btnGenerate"
                width: (parent.width - parent.spacing) / 2
                text: qsTr("Show QR Code")
                look: screen.controller.generateLook
                onClicked: screen.controller.buttonTapped(MyGSTVC.GenerateTag)
            }
        }
    }

    ListView {
        id: tbl_info
        objectName: "tbl_info"
        anchors.top: entry.bottom
        anchors.topMargin: Style.margin + 8
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: screen.controller.details
        boundsBehavior: Flickable.StopAtBounds
        delegate: InfoCell {
            width: ListView.view.width
            tablet: screen.controller.tablet
        }
    }

    Component {
        id: qrSheet
        GSTQRSheet {}
    }

    Connections {
        target: screen.controller
        function onPresentQr(sheet) { qrSheet.createObject(screen, { controller: sheet }) }
    }
}
