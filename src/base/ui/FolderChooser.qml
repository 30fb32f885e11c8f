pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Qt.labs.folderlistmodel

// Where a save sheet's file goes, chosen inside the sheet and drawn as the application is: the
// folder shown, its folders, "Up" to the one above, and "Choose" for the folder shown (an empty
// one too). Arrows move in the list and Enter opens the folder there; Backspace or Alt+Up goes
// up; Tab reaches the buttons; Escape goes back without choosing.
FocusScope {
    id: chooser

    // The folder shown.
    readonly property url folder: folders.folder
    signal chosen(url folder)
    signal cancelled()

    implicitHeight: content.implicitHeight

    // Shows `start` with the keyboard on its first folder.
    function begin(start: url) {
        chooser.show(start)
        list.forceActiveFocus(Qt.TabFocusReason)
    }
    function show(folder: url) {
        folders.folder = folder
        list.currentIndex = 0
    }
    function up() {
        if (String(folders.parentFolder) !== "")
            chooser.show(folders.parentFolder)
    }
    function pathOf(folder: url): string {
        return decodeURIComponent(String(folder).replace(/^file:\/\//, "")) || "/"
    }

    Keys.onEscapePressed: chooser.cancelled()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Backspace
                || (event.key === Qt.Key_Up && (event.modifiers & Qt.AltModifier))) {
            chooser.up()
            event.accepted = true
        }
    }

    FolderListModel {
        id: folders
        showFiles: false
        showHidden: false
        showDotAndDotDot: false
        sortCaseSensitive: false
    }

    Column {
        id: content
        width: parent.width
        spacing: 10

        Text {
            objectName: "folderShown"
            width: parent.width
            text: chooser.pathOf(chooser.folder)
            color: Style.text
            font.pixelSize: 15
            font.weight: Font.DemiBold
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Rectangle {
            width: parent.width
            height: 200
            radius: 8
            color: Style.raised

            ListView {
                id: list
                objectName: "folderList"
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                focus: true
                activeFocusOnTab: true
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                model: folders
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Folders in %1").arg(chooser.pathOf(chooser.folder))
                Keys.onReturnPressed: list.currentItem?.open()
                Keys.onEnterPressed: list.currentItem?.open()
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string fileName
                    required property url fileUrl
                    readonly property bool current: ListView.isCurrentItem
                    objectName: "folder_" + fileName
                    width: ListView.view.width
                    height: 36
                    radius: 6
                    color: row.current && list.activeFocus ? Style.raisedPressed : "transparent"
                    border.width: row.current && list.activeFocus ? 2 : 0
                    border.color: Style.text
                    Accessible.role: Accessible.ListItem
                    Accessible.name: fileName
                    function open() { chooser.show(row.fileUrl) }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 10
                        width: parent.width - 20
                        text: row.fileName
                        color: Style.text
                        font.pixelSize: 15
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    TapHandler {
                        onTapped: list.currentIndex = row.index
                        onDoubleTapped: row.open()
                    }
                }

                Text {
                    objectName: "noFolders"
                    anchors.centerIn: parent
                    visible: list.count === 0 && folders.status === FolderListModel.Ready
                    text: qsTr("No folders here")
                    color: Style.secondaryText
                    font.pixelSize: 13
                    textFormat: Text.PlainText
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 10
            DialogButton {
                objectName: "btnFolderUp"
                text: qsTr("Up")
                enabled: String(folders.parentFolder) !== ""
                onClicked: chooser.up()
            }
            DialogButton {
                objectName: "btnFolderCancel"
                text: qsTr("Cancel")
                onClicked: chooser.cancelled()
            }
            DialogButton {
                objectName: "btnFolderChoose"
                text: qsTr("Choose")
                filled: true
                onClicked: chooser.chosen(chooser.folder)
            }
        }
    }
}
