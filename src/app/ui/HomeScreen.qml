pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Base
import Velmora.App
import Velmora.Calculator
import Velmora.Feedback
import Velmora.Settings
import Velmora.Tools
import Velmora.Lookup

// The home screen: a side menu sliding in from the left over a navigation stack whose root is
// the calculator. A new home screen replaces it when the scene asks for one; its calculator
// goes with it. Typing always has somewhere to go: when a menu, alert or sheet closes, or a
// screen is popped, the keyboard returns to the field it was in on the screen on top, or to the
// calculator.
Item {
    id: home
    objectName: "homeScreen"

    required property AppShell shell
    required property CalculatorVC calculator
    property LookupScreens lookupScreens: null
    // Opens the rating card and the support mail; none in a shell without them.
    property FeedbackScreens feedbackScreens: null
    property ToolsScreens toolsScreens: null
    // The side menu, the rate editor and the theme and keypad-mode pickers.
    property SettingsScreens settingsScreens: null
    // The item on the navigation stack that last had the keyboard.
    property Item lastTyping: null
    // An alert is open over the window: the open menu goes out of a screen reader's view too.
    property bool underAlert: false
    // Pickers presented over the home screen and not yet closed.
    property int sheetsOpen: 0

    function contains(outer: Item, item: Item): bool {
        for (let i = item; i; i = i.parent) {
            if (i === outer)
                return true
        }
        return false
    }

    // The tools catalogue presented over everything, or null.
    readonly property ToolsPresentation presentedTools: {
        const tools = toolsLoader.item as ToolsPresentation
        return tools && tools.shown ? tools : null
    }

    function restoreFocus() {
        if (sideMenu.opened || navigation.busy)
            return
        // A dialog or sheet that opened since keeps the keyboard it took.
        const current = home.Window.activeFocusItem
        if (current && current.visible && current !== home.Window.contentItem && current !== home
                && !home.contains(navigation, current)
                && !(presentedTools && !home.contains(presentedTools, current)))
            return
        focusTopPage()
    }

    // The keyboard to the field it was in on the screen on top, or to that screen. A presented
    // screen holds the keyboard: nothing typed reaches the calculator underneath it.
    function focusTopPage() {
        if (presentedTools) {
            presentedTools.forceActiveFocus()
            return
        }
        const page = navigation.currentItem
        if (!page)
            return
        if (lastTyping && lastTyping.visible && contains(page, lastTyping))
            lastTyping.forceActiveFocus()
        else
            page.forceActiveFocus()
    }

    // Typing goes to the calculator from the moment the home screen exists.
    Component.onCompleted: restoreFocus()

    // The menu belongs to the calculator: over another screen its rows would stack a second rate
    // editor or search over the first, which may hold unsaved edits.
    readonly property bool atCalculator: navigation.depth === 1 && !navigation.busy && !toolsShown
    readonly property bool toolsShown: toolsLoader.item !== null
                                       && (toolsLoader.item as ToolsPresentation).visible

    // A back asked for while a screen still slides is kept until the slide ends: two quick
    // Escapes go back two screens, never one.
    property int backsWaiting: 0
    function back() {
        if (navigation.busy)
            ++home.backsWaiting
        else if (navigation.depth > 1)
            navigation.pop()
    }

    // Remembers where typing is, and brings it back whenever the keyboard is left with nothing
    // (a popup that closed hands it to the window itself; a popped screen takes it along).
    Connections {
        target: home.Window.window
        function onActiveFocusItemChanged() {
            const item = home.Window.activeFocusItem
            if (item && item !== navigation && home.contains(navigation, item))
                home.lastTyping = item
            if (!item || item === home.Window.contentItem || item === home
                    || (home.presentedTools && home.contains(navigation, item)))
                refocus.restart()
        }
    }
    // After the change that left the keyboard with nothing has finished.
    Timer {
        id: refocus
        interval: 0
        onTriggered: home.restoreFocus()
    }

    // Escape and Alt+Left go back from a pushed screen; on the calculator they do nothing.
    Keys.onPressed: (event) => {
        const escape = event.key === Qt.Key_Escape && event.modifiers === Qt.NoModifier
        const altLeft = event.key === Qt.Key_Left && event.modifiers === Qt.AltModifier
        if ((escape || altLeft) && navigation.depth > 1) {
            home.back()
            event.accepted = true
        }
    }

    // Pages other screens open (the portal's taxpayer search) go onto the navigation stack.
    Connections {
        target: home.toolsScreens
        function onPageRequested(page: WebViewVC) {
            navigation.push(home.toolsScreens.webScreen, { "controller": page })
        }
    }

    StackView {
        id: navigation
        objectName: "navigationStack"
        // A screen pushed over the calculator counts as one presented over the root
        // (PresentedOverRoot.h).
        readonly property bool presentsOverRoot: depth > 1
        anchors.fill: parent
        focus: true
        initialItem: calculatorPage
        onBusyChanged: {
            if (!busy && home.backsWaiting > 0) {
                --home.backsWaiting
                home.back()
            }
            // A menu asked for on the way to the calculator lapses when it went elsewhere.
            if (!busy && depth !== 1)
                home.menuWaiting = false
        }
    }

    Component {
        id: calculatorPage
        CalculatorScreen {
            id: calculator
            // The initial item of a stack becomes active without an "activating" step.
            property bool appearing: false
            controller: home.calculator
            StackView.onActivating: {
                appearing = true
                controller.screenWillAppear()
            }
            StackView.onActivated: {
                if (!appearing)
                    controller.screenWillAppear()
                appearing = false
                controller.screenDidAppear()
                calculator.forceActiveFocus()
            }
            StackView.onDeactivating: controller.screenWillDisappear()
        }
    }

    // Out of a screen reader's view while the menu or a picker is over them.
    ModalCover {
        content: navigation
        covered: sideMenu.visible || home.sheetsOpen > 0
    }
    ModalCover {
        content: toolsLoader
        covered: sideMenu.visible || home.sheetsOpen > 0
    }

    // The tools catalogue, presented over the calculator in a navigation stack of its own. Built
    // the first time it is presented: it is no part of the first frame.
    Loader {
        id: toolsLoader
        width: home.width
        height: home.height
        z: 1
    }

    function presentTools() {
        if (!toolsScreens)
            return
        if (!toolsLoader.item)
            toolsLoader.setSource("qrc:/qt/qml/Velmora/Tools/ToolsPresentation.qml")
        const tools = toolsLoader.item as ToolsPresentation
        const catalogue = toolsScreens.newCatalogue(false, home.width)
        catalogue.dismissRequested.connect(() => {
            tools.dismiss()
            home.focusTopPage()
        })
        catalogue.myGstinRequested.connect(() => {
            if (home.lookupScreens)
                tools.stack.push(home.lookupScreens.myGstinScreen,
                                 { "controller": home.lookupScreens.newMyGstinScreen() })
        })
        catalogue.gstSearchRequested.connect(() => {
            if (home.lookupScreens)
                tools.stack.push(home.lookupScreens.searchScreen,
                                 { "controller": home.lookupScreens.newSearchScreen() })
        })
        tools.present(toolsScreens.catalogueScreen, catalogue)
    }

    Drawer {
        id: sideMenu
        objectName: "sideMenu"
        edge: Qt.LeftEdge
        // The side menu's width is drawn for the idiom's window; a smaller window keeps 40 points
        // of the calculator in view.
        width: Math.min(home.shell.leftPanelWidth, home.width - 40)
        height: home.height
        modal: true
        focus: true
        // What a screen reader calls the open menu (on the item that shows it).
        Component.onCompleted: contentItem.parent.Accessible.name = qsTr("Menu")
        interactive: sideMenu.opened || home.atCalculator
        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }
        background: Rectangle { color: Style.panel }
        onOpened: menuPanel.takeKeyboard()
        onClosed: home.restoreFocus()
        SideMenuPanel {
            id: menuPanel
            anchors.fill: parent
            navigation: navigation
            settingsScreens: home.settingsScreens
            lookupScreens: home.lookupScreens
            toolsScreens: home.toolsScreens
            feedbackScreens: home.feedbackScreens
            onHideRequested: sideMenu.close()
            onSheetRequested: (sheet, controller) => home.presentSheet(sheet, controller)
        }
        ModalCover {
            content: menuPanel
            covered: home.underAlert
        }
    }

    // The menu from the keyboard, over the calculator as its button is.
    // Pressed while the calculator slides back in, it opens the menu once the slide has ended.
    Shortcut {
        sequences: ["F10", "Ctrl+,"]
        enabled: !sideMenu.opened && navigation.depth === 1 && !home.toolsShown
        onActivated: {
            if (navigation.busy)
                home.menuWaiting = true
            else
                home.calculator.menuTapped()
        }
    }
    property bool menuWaiting: false
    onAtCalculatorChanged: {
        if (home.atCalculator && home.menuWaiting) {
            home.menuWaiting = false
            if (!sideMenu.opened)
                home.calculator.menuTapped()
        }
    }

    // A picker over everything; a sheet that cannot be made hands its controller back.
    function presentSheet(sheet: url, controller: QtObject) {
        const component = Qt.createComponent(sheet)
        if (component.status === Component.Ready) {
            const sheet = component.createObject(home, { "controller": controller }) as T.Popup
            if (sheet) {
                ++home.sheetsOpen
                // (A sheet may still close while the window is torn down.)
                sheet.closed.connect(() => { if (home) --home.sheetsOpen })
            }
        } else {
            console.warn(component.errorString())
            controller.destroy()
        }
    }

    FeedbackHost {
        screens: home.feedbackScreens
    }

    Component.onDestruction: calculator.destroy()

    Connections {
        target: home.calculator
        function onSideMenuRequested() {
            if (home.atCalculator)
                sideMenu.open()
        }
        function onToolsRequested() { home.presentTools() }
        function onGameRequested(address) {
            const game = home.toolsScreens ? home.toolsScreens.newGameScreen(address) : null
            if (game)
                navigation.push(home.toolsScreens.gameScreen, { "controller": game })
        }
        function onGstSearchRequested() {
            // A second quick action while the search is on top leaves that one in place.
            const top = navigation.currentItem
            if (home.lookupScreens && !(top && top.objectName === "GSTverfyVC"))
                navigation.push(home.lookupScreens.searchScreen,
                                { "controller": home.lookupScreens.newSearchScreen() })
        }
        function onThemePickerRequested() {
            if (home.settingsScreens)
                home.presentSheet(home.settingsScreens.themeSheet,
                                  home.settingsScreens.newThemePicker())
        }
        function onKeypadModePickerRequested() {
            if (home.settingsScreens)
                home.presentSheet(home.settingsScreens.keypadModeSheet,
                                  home.settingsScreens.newKeypadModePicker())
        }
        function onRateEditorRequested() {
            if (home.settingsScreens)
                navigation.push(home.settingsScreens.rateEditorScreen,
                                { "controller": home.settingsScreens.newRateEditor() })
        }
        function onSupportMailRequested() {
            if (home.feedbackScreens)
                home.feedbackScreens.openSupportMail("CalculatorVC")
        }
    }
}
