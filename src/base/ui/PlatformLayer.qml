pragma ComponentBehavior: Bound
import QtQuick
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

    // An alert is open: what lies under it is out of a screen reader's view.
    readonly property bool alertShowing: alerts.showing

    AlertHost {
        id: alerts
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
        function onImageSaveRequested(shareId, folder, suggestedFile) {
            if (!saveDialog.item)
                saveDialog.setSource("SavePictureDialog.qml", { "platform": layer.platform })
            const dialog = saveDialog.item
            dialog.shareId = shareId
            dialog.currentFolder = folder
            dialog.selectedFile = suggestedFile
            dialog.open()
        }
    }

    // The save-as dialog is built the first time a picture is shared.
    Loader {
        id: saveDialog
    }
}
