pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Tools

// The catalogue presented over the calculator in a navigation stack of its own: it slides up
// from the foot of the window and back down when dismissed. The host pushes onto `stack` what
// the catalogue asks it to open.
FocusScope {
    id: presentation

    readonly property alias stack: toolsStack
    property bool shown: false
    // What the window's alerts ask before they show (PresentedOverRoot.h in the application).
    readonly property bool presentsOverRoot: visible

    objectName: "toolsPresentation"
    visible: shown || slide.running
    y: shown ? 0 : height
    Behavior on y {
        NumberAnimation { id: slide; duration: 300; easing.type: Easing.OutCubic }
    }

    function present(screen: url, controller: ToolsListVC) {
        toolsStack.clear()
        toolsStack.push(screen, { controller: controller }, StackView.Immediate)
        shown = true
        forceActiveFocus()
    }

    function dismiss() {
        shown = false
        clearing.restart()
    }

    // Escape and Alt+Left go back within the presented stack (the catalogue itself takes Escape
    // as Cancel); no key goes on to the screens underneath. Tab is left to the focus chain.
    Keys.onPressed: (event) => {
        const escape = event.key === Qt.Key_Escape && event.modifiers === Qt.NoModifier
        const altLeft = event.key === Qt.Key_Left && event.modifiers === Qt.AltModifier
        if ((escape || altLeft) && toolsStack.depth > 1)
            toolsStack.pop()
        event.accepted = event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab
    }

    // Nothing behind the presented stack takes a click.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    StackView {
        id: toolsStack
        objectName: "toolsStack"
        anchors.fill: parent
        focus: true
    }

    // The screens go once the slide is over, so they stay in view while it runs.
    Timer {
        id: clearing
        interval: 320
        onTriggered: if (!presentation.shown) toolsStack.clear()
    }
}
