import QtQuick
import Velmora.Base
import Velmora.Calculator

// Where an exported tape goes: the application's save sheet, open as soon as it is built, with a
// dated name no file has yet, in the folder the last export of the run went to. The keyboard
// goes back to the calculator after.
SaveFileSheet {
    id: dialog

    required property TapeOutput output
    required property string format

    sheetName: "tapeExportDialog"
    title: dialog.format === "pdf" ? qsTr("Export the tape as PDF")
                                   : qsTr("Export the tape as CSV")
    suffix: dialog.format
    folder: dialog.output.folder
    suggestedName: dialog.output.suggestedName(dialog.format)

    Component.onCompleted: open()
    onFolderChosen: (folder) => { dialog.output.folder = folder }
    onSaveTo: (file) => { dialog.output.exportTo(dialog.format, file) }
}
