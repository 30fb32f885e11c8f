pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Velmora.Calculator

// Where an exported tape goes: the desktop's save dialog, opened as soon as it is built, with a
// dated file name in the documents folder. Keyboard focus goes back to the calculator after.
FileDialog {
    id: dialog
    required property TapeOutput output
    required property string format
    required property Item returnFocusTo

    objectName: "tapeExportDialog"
    title: dialog.format === "pdf" ? qsTr("Export the tape as PDF") : qsTr("Export the tape as CSV")
    fileMode: FileDialog.SaveFile
    acceptLabel: qsTr("Save")
    nameFilters: dialog.format === "pdf" ? [qsTr("PDF documents (*.pdf)")] : [qsTr("CSV files (*.csv)")]
    defaultSuffix: dialog.format
    currentFolder: dialog.output.suggestedFolder()
    selectedFile: dialog.output.suggestedFile(dialog.format)
    onAccepted: {
        dialog.output.exportTo(dialog.format, dialog.selectedFile)
        dialog.returnFocusTo.forceActiveFocus()
    }
    onRejected: dialog.returnFocusTo.forceActiveFocus()
    Component.onCompleted: dialog.open()
}
