pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Base
import Velmora.Tools

// The page viewer: a portal page or document under its title, an activity indicator until the
// load ends, a share button for the page's address, and a plain message with Retry when the
// page cannot be loaded.
Rectangle {
    id: screen

    required property WebViewVC controller

    objectName: "WebViewVC"
    color: Style.window

    Component.onDestruction: controller.destroy()
    Keys.onEscapePressed: StackView.view.pop()
    StackView.onActivated: forceActiveFocus()

    NavBar {
        id: bar
        width: parent.width
        title: qsTranslate("Tools", screen.controller.header)
        onBack: screen.StackView.view.pop()

        AbstractButton {
            id: btnShare
            objectName: "btnShare"
            width: 44
            height: 44
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Share the page's address")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: screen.controller.tapShare()
            // The icon at its own 24-point size, as the bar's other icons are, not stretched
            // to the button.
            contentItem: Item {
                Icon {
                    objectName: "imgShare"
                    anchors.centerIn: parent
                    name: "ic_share"
                    color: Style.accent
                }
            }
            background: Rectangle {
                radius: 10
                color: "transparent"
                border.width: btnShare.visualFocus ? 2 : 0
                border.color: Style.theme
            }
        }
    }

    // The web view comes from its own file, loaded only with a profile: without Qt WebEngine (a
    // broken installation) there is none, and the failure below says what is missing.
    Loader {
        id: webView
        objectName: "webViewLoader"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        // Under a failure the view is out of sight, and out of Tab's way with it.
        visible: !screen.controller.failed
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

    BusyIndicator {
        id: indicator
        objectName: "indicator"
        anchors.centerIn: webView
        running: screen.controller.loading
        visible: running
    }

    DownloadNote {
        anchors.bottom: parent.bottom
        controller: screen.controller
    }
}
