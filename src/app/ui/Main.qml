import QtQuick
import Velmora.Base
import Velmora.App

// The one window. It opens showing the launch image, which stays while launch runs; the home
// screen then replaces it in the same window. Everything heavier than the launch image is
// loaded only then, so the window appears at once.
Window {
    id: window

    required property AppShell shell

    width: shell.windowWidth
    height: shell.windowHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    title: "Velmora"
    color: Style.window
    visible: true

    Binding { target: Style; property: "dark"; value: window.shell.dark }
    Binding { target: Style; property: "tablet"; value: window.shell.tablet }

    LaunchImage {
        anchors.fill: parent
        markColor: window.shell.launchColor
        visible: !home.item
    }

    Loader {
        id: home
        objectName: "homeLoader"
        anchors.fill: parent
        opacity: 1
        // After onboarding the new home screen fades in; at launch it shows at once.
        NumberAnimation on opacity {
            id: fadeIn
            running: false
            from: 0
            to: 1
            duration: window.shell.crossDissolveMs
        }
        onItemChanged: if (item && window.shell.crossDissolveMs > 0) fadeIn.restart()
    }

    Loader {
        objectName: "platformLayer"
        anchors.fill: parent
        z: 100
        id: platformLayer
    }

    // The home screen and the platform layer are loaded once the shell asks for them, so their
    // modules (Quick Controls among them) cost nothing before the first frame.
    function showHomeScreen() {
        if (!shell.homeScreenActive)
            return
        platformLayer.setSource("qrc:/qt/qml/Velmora/Base/PlatformLayer.qml",
                                { "platform": shell.platform })
        home.setSource("qrc:/qt/qml/Velmora/App/HomeScreen.qml", { "shell": shell })
    }

    Component.onCompleted: showHomeScreen()

    Connections {
        target: window.shell
        function onHomeScreenChanged() { window.showHomeScreen() }
        function onRaiseRequested() {
            if (Qt.platform.pluginName !== "offscreen")
                window.raise()
            window.requestActivate()
        }
    }
}
