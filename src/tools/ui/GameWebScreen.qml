pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Tools

// The game page: the page alone under a bar with a way back; the progress loader covers the
// window until the first load ends, and a failed load shows a message with Retry.
Rectangle {
    id: screen

    required property GameWebVC controller

    objectName: "GameWebVC"
    color: Style.window

    Component.onDestruction: controller.destroy()
    Keys.onEscapePressed: StackView.view.pop()
    StackView.onActivated: forceActiveFocus()

    NavBar {
        id: bar
        width: parent.width
        onBack: screen.StackView.view.pop()
    }

    // The web view comes from its own file, loaded only with a profile: without Qt WebEngine (a
    // broken installation) there is none, and the failure below says what is missing.
    Loader {
        id: webView
        objectName: "webViewLoader"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Component.onCompleted: {
            if (screen.controller.profile)
                webView.setSource("SafeWebView.qml", { "controller": screen.controller })
        }
    }

    PageFailure {
        objectName: "pageFailure"
        anchors.fill: webView
        visible: screen.controller.failed
        message: qsTranslate("Tools", screen.controller.message)
        onRetry: screen.controller.retry()
    }

    DownloadNote {
        anchors.bottom: parent.bottom
        controller: screen.controller
    }
}
