pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Feedback
import Velmora.Lookup
import Velmora.Settings
import Velmora.Tools

// The side menu in the home screen's drawer (Velmora.Settings' LeftmenuPanel) and where its
// rows lead: the screens of the other subsystems go onto the home screen's navigation stack at
// once, while the drawer slides away over them; rating and help show over whatever is up.
Item {
    id: host

    required property StackView navigation
    required property SettingsScreens settingsScreens
    property LookupScreens lookupScreens: null
    property ToolsScreens toolsScreens: null
    property FeedbackScreens feedbackScreens: null

    signal hideRequested()
    // A picker to show over the home screen.
    signal sheetRequested(url sheet, QtObject controller)

    function takeKeyboard() {
        if (host.menu)
            host.menu.takeKeyboard()
    }

    function push(screen: url, controller: QtObject) {
        host.navigation.push(screen, { "controller": controller }, StackView.Immediate)
    }

    function openTools() {
        const catalogue = host.toolsScreens.newCatalogue(true, host.navigation.width)
        catalogue.gstSearchRequested.connect(() => host.open("gstSearch", "", ""))
        catalogue.myGstinRequested.connect(() => {
            if (host.lookupScreens)
                host.navigation.push(host.lookupScreens.myGstinScreen,
                                     { "controller": host.lookupScreens.newMyGstinScreen() })
        })
        host.push(host.toolsScreens.catalogueScreen, catalogue)
    }

    function open(action: string, title: string, address: string) {
        switch (action) {
        case "gstSearch":
            if (host.lookupScreens)
                host.push(host.lookupScreens.searchScreen, host.lookupScreens.newSearchScreen())
            break
        case "tools":
            if (host.toolsScreens)
                host.openTools()
            break
        case "rateEditor":
            if (host.settingsScreens)
                host.push(host.settingsScreens.rateEditorScreen, host.settingsScreens.newRateEditor())
            break
        case "game": {
            const game = host.toolsScreens ? host.toolsScreens.newGameScreen(address) : null
            if (game)
                host.push(host.toolsScreens.gameScreen, game)
            break
        }
        case "rateUs":
            if (host.feedbackScreens)
                host.feedbackScreens.presentRatingCard()
            break
        case "help":
            if (host.feedbackScreens)
                host.feedbackScreens.openSupportMail("LeftmenuVC")
            break
        case "choicePicker": {
            const picker = host.settingsScreens ? host.settingsScreens.newChoicePicker(address) : null
            if (picker)
                host.sheetRequested(host.settingsScreens.choiceSheet, picker)
            break
        }
        case "privacyPolicy":
        case "termsOfUse":
            // The page viewer comes through the tools' pageRequested, like every in-app page.
            if (host.toolsScreens)
                host.toolsScreens.openPage(title, address)
            break
        }
    }

    // The rows are built when the drawer first shows, not with the home screen: they are no
    // part of the first frame.
    Loader {
        id: menuLoader
        anchors.fill: parent
    }
    onVisibleChanged: {
        if (visible && !menuLoader.item)
            menuLoader.setSource("qrc:/qt/qml/Velmora/Settings/LeftmenuPanel.qml",
                                 { "controller": host.settingsScreens.newSideMenu() })
    }
    readonly property LeftmenuPanel menu: menuLoader.item as LeftmenuPanel

    Connections {
        target: host.menu ? host.menu.controller : null
        function onHideLeftPanel() { host.hideRequested() }
        function onOpenRequested(action: string, title: string, address: string) {
            host.open(action, title, address)
        }
    }
}
