pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Velmora.Base

// What the platform services show over the whole window: alerts, the share confirmation, the
// save-as dialog for shared pictures and the busy overlay.
Item {
    id: layer

    required property PlatformServices platform

    anchors.fill: parent
    // Told once the layer stands in its window, so that popups have a window to open in.
    Component.onCompleted: ready.start()

    Timer {
        id: ready
        interval: 0
        onTriggered: layer.platform.layerReady()
    }

    AlertHost {
        platform: layer.platform
    }

    Toast {
        id: toast
    }

    BusyOverlay {
        dark: layer.platform.loaderDark
        visible: layer.platform.loaderVisible
        cancelOffered: layer.platform.loaderCancelOffered
        onCancelRequested: layer.platform.cancelLoader()
    }

    Connections {
        target: layer.platform
        function onToastRequested(text) { toast.show(text) }
        function onImageSaveRequested(shareId, suggestedFile) {
            saveDialog.active = true
            saveDialog.item.shareId = shareId
            saveDialog.item.selectedFile = suggestedFile
            saveDialog.item.open()
        }
    }

    // The save-as dialog is built the first time a picture is shared.
    Loader {
        id: saveDialog
        active: false
        sourceComponent: FileDialog {
            property int shareId: 0
            title: qsTr("Save picture")
            fileMode: FileDialog.SaveFile
            nameFilters: [qsTr("PNG pictures (*.png)")]
            onAccepted: layer.platform.finishImageShare(shareId, selectedFile)
            onRejected: layer.platform.finishImageShare(shareId, "")
        }
    }
}
