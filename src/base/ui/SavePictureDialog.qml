import QtQuick
import QtQuick.Dialogs
import Velmora.Base

// The save-as dialog for a shared picture. A file of its own, loaded by address the first time
// a picture is shared: Qt Quick Dialogs is then imported only by those who save one.
FileDialog {
    id: dialog
    required property PlatformServices platform
    property int shareId: 0

    objectName: "savePictureDialog"
    title: qsTr("Save picture")
    fileMode: FileDialog.SaveFile
    acceptLabel: qsTr("Save")
    nameFilters: [qsTr("PNG pictures (*.png)")]
    defaultSuffix: "png"
    onAccepted: dialog.platform.finishImageShare(dialog.shareId, dialog.selectedFile)
    onRejected: dialog.platform.finishImageShare(dialog.shareId, "")
}
