import QtQuick
import Velmora.Base
import Velmora.App
import Velmora.Lookup
import Velmora.Feedback
import Velmora.Tools
import Velmora.Settings

// The one window. It opens showing the launch image, which stays while launch runs; the home
// screen then replaces it in the same window. Everything heavier than the launch image is
// loaded only then, so the window appears at once. The window is resizable: it opens where the
// shell says (the last run's frame, fitted to the screen) and WindowFrameKeeper remembers it.
Window {
    id: window

    required property AppShell shell
    // Opens the GSTIN screens (Velmora.Lookup's LookupScreens); none in a shell without them.
    property LookupScreens lookupScreens: null
    // The rating card and the support mail (Velmora.Feedback's FeedbackScreens).
    property FeedbackScreens feedbackScreens: null
    // Opens the GST tools (Velmora.Tools' ToolsScreens); none in a shell without them.
    property ToolsScreens toolsScreens: null
    // The side menu and the personalisation screens; none in a shell without them.
    property SettingsScreens settingsScreens: null

    x: shell.windowX
    y: shell.windowY
    width: shell.windowWidth
    height: shell.windowHeight
    minimumWidth: shell.minimumWidth
    minimumHeight: shell.minimumHeight
    title: "Velmora" // not translated: the product's name
    color: Style.window
    visible: true

    // Desktop habits that hold on every screen: Ctrl+Q closes the window (and so quits, as the
    // close button does); F11 switches full screen on and back to what the window was.
    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: window.close()
    }
    property int visibilityBeforeFullScreen: Window.Windowed
    Shortcut {
        sequence: "F11"
        onActivated: {
            if (window.visibility === Window.FullScreen) {
                window.visibility = window.visibilityBeforeFullScreen
            } else {
                window.visibilityBeforeFullScreen = window.visibility
                window.visibility = Window.FullScreen
            }
        }
    }

    Binding { target: Style; property: "dark"; value: window.shell.dark }

    // A kept tape that cannot be saved is said before the window goes.
    onClosing: (close) => { close.accepted = window.shell.mayClose() }
    Binding { target: Style; property: "tablet"; value: window.shell.tablet }

    // Back from another window, the keyboard is where it was: in a sheet, not beneath it.
    KeyboardKeeper {}

    LaunchImage {
        anchors.fill: parent
        markColor: window.shell.launchColor
        visible: !home.item
    }

    // Type-ahead: a desk calculator takes keys the moment it is on. Keys typed while the launch
    // image shows are kept by the shell and handed to the calculator once it is up.
    Item {
        objectName: "typeAhead"
        focus: true
        enabled: !home.item
        Keys.onPressed: (event) => {
            window.shell.keepTypedKey(event.key, event.modifiers, event.text)
            event.accepted = true
        }
    }

    // A first-run carousel, under the home screen that replaces it.
    Loader {
        id: onboarding
        objectName: "onboardingLoader"
        anchors.fill: parent
    }

    Loader {
        id: home
        objectName: "homeLoader"
        anchors.fill: parent
        // After onboarding the new home screen fades in; at launch it shows at once.
        NumberAnimation on opacity {
            id: fadeIn
            running: false
            from: 0
            to: 1
            duration: window.shell.crossDissolveMs
            onFinished: window.dropOnboarding()
        }
        onItemChanged: {
            if (!item)
                return
            if (window.shell.crossDissolveMs > 0)
                fadeIn.restart()
            else
                window.dropOnboarding()
            // The home screen took the keyboard as it was built, before any key still waiting in
            // the event queue (launch sleeps on the main thread); the keys typed so far go first.
            window.shell.replayTypedKeys()
        }
    }

    // Under an open alert, the screens are out of a screen reader's view.
    readonly property bool alertShowing: (platformLayer.item as PlatformLayer)?.alertShowing ?? false
    ModalCover {
        content: home
        covered: window.alertShowing
    }
    Binding {
        target: home.item
        property: "underAlert"
        value: window.alertShowing
        when: home.item !== null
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
        // The loader thread hands every plugin module it imports for the first time to the main
        // thread to be set up, and would wait there through the whole launch pause: the modules
        // the home screen imports beyond this file's are imported first. main() started that once
        // this window was made; this waits for what is left of it.
        Qt.createComponent("qrc:/qt/qml/Velmora/App/HomeScreenModules.qml")
        preloaded = [Qt.createComponent(homeScreenUrl, Component.Asynchronous),
                     Qt.createComponent(platformLayerUrl, Component.Asynchronous)]
    }

    function showHomeScreen() {
        if (shell.homeScreenActive)
            home.setSource(homeScreenUrl, { "shell": shell, "calculator": shell.calculator,
                                            "lookupScreens": lookupScreens,
                                            "feedbackScreens": feedbackScreens,
                                            "toolsScreens": toolsScreens,
                                            "settingsScreens": settingsScreens })
    }

    readonly property url onboardingUrl: "qrc:/qt/qml/Velmora/Onboarding/CarouselScreen.qml"
    function showOnboarding() {
        if (shell.onboarding)
            onboarding.setSource(onboardingUrl, { "controller": shell.onboarding })
    }
    function dropOnboarding() {
        if (!shell.onboarding)
            onboarding.source = ""
    }

    function showPlatformLayer() {
        if (shell.platformLayerActive && !platformLayer.item)
            platformLayer.setSource(platformLayerUrl, { "platform": shell.platform })
    }

    Component.onCompleted: {
        // Left maximised on the last run: maximised again, over the frame it returns to.
        if (shell.openMaximized)
            window.showMaximized()
        showOnboarding()
        showHomeScreen()
        showPlatformLayer()
    }

    Connections {
        target: window.shell
        function onHomeScreenChanged() { window.showHomeScreen() }
        function onOnboardingChanged() { window.showOnboarding() }
        function onPlatformLayerChanged() { window.showPlatformLayer() }
        function onCloseRequested() { window.close() }
        function onRaiseRequested() {
            if (Qt.platform.pluginName !== "offscreen")
                window.raise()
            window.requestActivate()
        }
    }
}
