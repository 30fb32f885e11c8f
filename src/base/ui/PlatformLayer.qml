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
        function onImageSaveRequested(shareId: int, folder: url, suggestedFile: url) {
            // One picture at a time: one still being named is kept on the clipboard only.
            layer.finishPicture("")
            saveSheet.setSource("")
            layer.pictureShare = shareId
            saveSheet.setSource("SaveFileSheet.qml", {
                "title": qsTr("Save picture"),
                "suffix": "png",
                "folder": folder,
                "suggestedName": decodeURIComponent(String(suggestedFile).replace(/^.*\//, "")),
                "sheetName": "savePictureDialog",
                "returnFocusTo": layer.Window.activeFocusItem
            })
            saveSheet.item.open()
        }
    }

    // The share a picture's save sheet is open for; 0 when none is.
    property int pictureShare: 0

    function finishPicture(file: url) {
        const share = layer.pictureShare
        if (share === 0)
            return
        layer.pictureShare = 0
        layer.platform.finishImageShare(share, file)
    }

    // The save sheet is built the first time a picture is shared.
    Loader {
        id: saveSheet
    }

    Connections {
        target: saveSheet.item
        ignoreUnknownSignals: true
        function onSaveTo(file: url) { layer.finishPicture(file) }
        function onCancelled() { layer.finishPicture("") }
    }
}
