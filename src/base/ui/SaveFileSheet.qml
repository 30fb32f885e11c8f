pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Templates as T
import Velmora.Base

// Where a file the person saves goes: a name, typed into at once (Enter saves), in a folder that
// can be changed. The name offered is ready to be typed over; a name typed over an existing file
// is saved only once "Replace" is chosen (the keyboard starts on "Cancel"). Our own sheet rather
// than the toolkit's save dialog, whose name field is too narrow to read in a phone-sized window.
// Built by a Loader when it is needed, so Qt Quick Dialogs is imported only by those who save.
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

    // A button as the application draws them: a pill, filled when it is the one Enter means.
    component DialogButton: Button {
        id: button
        property bool filled: false
        property bool destructive: false
        implicitHeight: 40
        implicitWidth: Math.max(96, implicitContentWidth + 32)
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        contentItem: Text {
            text: button.text
            color: button.filled ? (button.destructive ? "#FFFFFF" : Style.onTheme) : Style.text
            font.pixelSize: 15
            font.weight: button.filled ? Font.DemiBold : Font.Normal
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
        background: Rectangle {
            radius: height / 2
            color: button.filled ? (button.destructive ? Style.destructiveFill : Style.theme)
                                 : (button.down ? Style.raisedPressed : Style.raised)
            opacity: button.down && button.filled ? 0.8 : 1
            // The keyboard's ring, outside the fill so it shows on any colour.
            Rectangle {
                objectName: "focusRing"
                anchors.fill: parent
                anchors.margins: -3
                radius: height / 2
                color: "transparent"
                border.width: 2
                border.color: Style.text
                visible: button.activeFocus
            }
        }
    }

    FolderDialog {
        id: folderDialog
        title: qsTr("Choose a folder")
        currentFolder: sheet.folder
        onAccepted: {
            sheet.folder = folderDialog.selectedFolder
            sheet.folderChosen(sheet.folder)
            sheet.replacing = ""
            nameField.forceActiveFocus()
        }
        onRejected: nameField.forceActiveFocus()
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

        Column {
            id: content
            width: parent.width
            spacing: 10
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
                    onClicked: folderDialog.open()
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
