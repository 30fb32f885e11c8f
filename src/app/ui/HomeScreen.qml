import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velmora.Base
import Velmora.App
import Velmora.Calculator

// The home screen: a side menu sliding in from the left over a navigation stack whose root is
// the calculator. A new home screen replaces it when the scene asks for one; its calculator
// goes with it.
Item {
    id: home
    objectName: "homeScreen"

    required property AppShell shell
    required property CalculatorVC calculator
    property QtObject lookupScreens: null

    StackView {
        id: navigation
        objectName: "navigationStack"
        anchors.fill: parent
        initialItem: calculatorPage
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
            }
            StackView.onDeactivating: controller.screenWillDisappear()
        }
    }

    Drawer {
        id: sideMenu
        objectName: "sideMenu"
        edge: Qt.LeftEdge
        width: home.shell.leftPanelWidth
        height: home.height
        modal: true
        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }
        background: Rectangle { color: Style.panel }
        SideMenuPanel { anchors.fill: parent }
    }

    Component.onDestruction: calculator.destroy()

    Connections {
        target: home.calculator
        function onSideMenuRequested() { sideMenu.open() }
        function onGstSearchRequested() {
            // A second quick action while the search is on top leaves that one in place.
            const top = navigation.currentItem
            if (home.lookupScreens && !(top && top.objectName === "GSTverfyVC"))
                navigation.push(home.lookupScreens.searchScreen,
                                { "controller": home.lookupScreens.newSearchScreen() })
        }
    }
}
