pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Base

// Where a file the person saves goes: a name, typed into at once (Enter saves), in a folder that
// can be changed ("Folder…" turns the sheet into a folder chooser). The name offered is ready to
// be typed over; a name typed over an existing file is saved only once "Replace" is chosen (the
// keyboard starts on "Cancel"). Our own sheet rather than the toolkit's save and folder dialogs,
// whose fields are too narrow to read in a phone-sized window and which keep their own light
// look in the dark. Built by a Loader when it is needed.
Item {
    id: sheet

    required property string title
    // Without the dot: "png", "pdf", "csv".
    required property string suffix
    required property url folder
    required property string suggestedName
    // Where the keyboard goes once the sheet has closed.
    property Item returnFocusTo: null
    property string sheetName: "saveFileSheet"

    // The file to write, once its name is settled; then the sheet closes.
    signal saveTo(url file)
    // Closed without saving.
    signal cancelled()
    signal folderChosen(url folder)

    // The existing file the person is asked about; empty while the name is being typed.
    property url replacing: ""
    readonly property bool asking: String(replacing) !== ""
    property bool saving: false

    function open() { popup.open() }

    function save() {
        const file = SaveFiles.fileNamed(sheet.folder, nameField.text, sheet.suffix)
        if (String(file) === "") {
            problem.text = qsTr("Type a file name, without “/”")
            nameField.forceActiveFocus()
            return
        }
        if (!sheet.asking && SaveFiles.exists(file)) {
            sheet.replacing = file
            cancelButton.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        sheet.saving = true
        popup.close()
        sheet.saveTo(file)
    }

    function cancel() {
        if (sheet.asking) {
            sheet.replacing = ""
            nameField.forceActiveFocus()
        } else {
            popup.close()
        }
    }

    // "Folder…" shows the folder chooser in the sheet's place; it gives the name back.
    property bool choosingFolder: false

    function chooseFolder() {
        sheet.choosingFolder = true
        folderChooser.begin(sheet.folder)
    }
    function folderDone(chosen: url) {
        if (String(chosen) !== "") {
            sheet.folder = chosen
            sheet.folderChosen(chosen)
            sheet.replacing = ""
        }
        sheet.choosingFolder = false
        nameField.forceActiveFocus()
    }

    Popup {
        id: popup
        objectName: sheet.sheetName
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 24 : 400, 420)
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        padding: 20
        onClosed: {
            if (sheet.returnFocusTo)
                sheet.returnFocusTo.forceActiveFocus()
            if (!sheet.saving)
                sheet.cancelled()
        }

        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }
        background: Rectangle {
            radius: 15
            color: Style.panel
        }

        // One child, so that the sheet takes the height of what shows.
        Column {
            width: parent.width
            FolderChooser {
                id: folderChooser
                objectName: "folderChooser"
                width: parent.width
                visible: sheet.choosingFolder
                onChosen: (chosen) => sheet.folderDone(chosen)
                onCancelled: sheet.folderDone("")
            }

            Column {
                id: content
                width: parent.width
                spacing: 10
                visible: !sheet.choosingFolder
                Keys.onEscapePressed: sheet.cancel()
                Keys.onPressed: (event) => {
                    // Between the buttons with the arrows, as Tab moves.
                    const forward = event.key === Qt.Key_Right || event.key === Qt.Key_Down
                    const back = event.key === Qt.Key_Left || event.key === Qt.Key_Up
                    if ((forward || back) && (cancelButton.activeFocus || saveButton.activeFocus)) {
                        (cancelButton.activeFocus ? saveButton : cancelButton).forceActiveFocus(Qt.TabFocusReason)
                        event.accepted = true
                    }
                }

                Text {
                    objectName: "exportTitle"
                    width: parent.width
                    text: sheet.title
                    color: Style.text
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    text: qsTr("File name")
                    color: Style.secondaryText
                    font.pixelSize: 13
                    textFormat: Text.PlainText
                }
                TextField {
                    id: nameField
                    objectName: "exportFileName"
                    width: parent.width
                    focus: true
                    text: sheet.suggestedName
                    enabled: !sheet.asking
                    selectByMouse: true
                    color: Style.text
                    font.pixelSize: 15
                    placeholderTextColor: Style.secondaryText
                    Accessible.name: qsTr("File name")
                    background: Rectangle {
                        radius: 8
                        color: Style.raised
                        border.width: nameField.activeFocus ? 2 : 0
                        border.color: Style.accent
                    }
                    // The name without its suffix is selected, ready to be typed over.
                    Component.onCompleted: select(0, text.lastIndexOf("."))
                    onTextChanged: problem.text = ""
                    onAccepted: sheet.save()
                }
                Row {
                    width: parent.width
                    spacing: 8
                    Text {
                        objectName: "exportFolder"
                        width: parent.width - folderButton.width - parent.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("In %1").arg(decodeURIComponent(String(sheet.folder).replace(/^file:\/\//, "")))
                        color: Style.secondaryText
                        font.pixelSize: 13
                        elide: Text.ElideMiddle
                        textFormat: Text.PlainText
                    }
                    DialogButton {
                        id: folderButton
                        objectName: "btnExportFolder"
                        text: qsTr("Folder…")
                        enabled: !sheet.asking
                        onClicked: sheet.chooseFolder()
                    }
                }
                Text {
                    id: problem
                    objectName: "exportProblem"
                    width: parent.width
                    visible: text.length > 0
                    color: Style.destructive
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    objectName: "exportReplaceQuestion"
                    width: parent.width
                    visible: sheet.asking
                    text: qsTr("“%1” already exists. Replace it?")
                              .arg(decodeURIComponent(String(sheet.replacing).replace(/^.*\//, "")))
                    color: Style.text
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Row {
                    anchors.right: parent.right
                    spacing: 10
                    DialogButton {
                        id: cancelButton
                        objectName: "btnExportCancel"
                        text: qsTr("Cancel")
                        onClicked: sheet.cancel()
                    }
                    DialogButton {
                        id: saveButton
                        objectName: "btnExportSave"
                        text: sheet.asking ? qsTr("Replace") : qsTr("Save")
                        filled: true
                        destructive: sheet.asking
                        onClicked: sheet.save()
                    }
                }
            }
        }
    }
}
