import QtQuick
import Velmora.Base
import Velmora.App

// The one window. It opens showing the launch image, which stays while launch runs; the home
// screen then replaces it in the same window. Everything heavier than the launch image is
// loaded only then, so the window appears at once.
Window {
    id: window

    required property AppShell shell
    // Opens the GSTIN screens (Velmora.Lookup's LookupScreens); none in a shell without them.
    property QtObject lookupScreens: null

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
        id: platformLayer
        objectName: "platformLayer"
        anchors.fill: parent
        z: 100
    }

    // The home screen and the platform layer are loaded once the shell asks for them, so their
    // modules (Quick Controls among them) cost nothing before the first frame.
    readonly property url homeScreenUrl: "qrc:/qt/qml/Velmora/App/HomeScreen.qml"
    readonly property url platformLayerUrl: "qrc:/qt/qml/Velmora/Base/PlatformLayer.qml"
    // Compiled on the QML loader thread while launch holds the main thread, so that showing
    // them later only builds their items. Started once the launch image is on screen.
    property var preloaded: []
    function preload() {
        preloaded = [Qt.createComponent(homeScreenUrl, Component.Asynchronous),
                     Qt.createComponent(platformLayerUrl, Component.Asynchronous)]
    }

    function showHomeScreen() {
        if (shell.homeScreenActive)
            home.setSource(homeScreenUrl, { "shell": shell, "calculator": shell.calculator,
                                            "lookupScreens": lookupScreens })
    }

    function showPlatformLayer() {
        if (shell.platformLayerActive && !platformLayer.item)
            platformLayer.setSource(platformLayerUrl, { "platform": shell.platform })
    }

    Component.onCompleted: {
        showHomeScreen()
        showPlatformLayer()
    }

    Connections {
        target: window.shell
        function onHomeScreenChanged() { window.showHomeScreen() }
        function onPlatformLayerChanged() { window.showPlatformLayer() }
        function onRaiseRequested() {
            if (Qt.platform.pluginName !== "offscreen")
                window.raise()
            window.requestActivate()
        }
    }
}
