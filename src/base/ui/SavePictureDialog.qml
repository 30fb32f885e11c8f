import QtQuick
import QtQuick.Dialogs
import Velmora.Base

// The save-as dialog for a shared picture. A file of its own, loaded by address the first time
// a picture is shared: Qt Quick Dialogs is then imported only by those who save one.
FileDialog {
    required property PlatformServices platform
    property int shareId: 0

    title: qsTr("Save picture")
    fileMode: FileDialog.SaveFile
    nameFilters: [qsTr("PNG pictures (*.png)")]
    onAccepted: platform.finishImageShare(shareId, selectedFile)
    onRejected: platform.finishImageShare(shareId, "")
}
