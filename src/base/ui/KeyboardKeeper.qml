import QtQuick

// Whatever had the keyboard when the window was left gets it back when the window is active
// again: a sheet, an alert, a field. Meanwhile the keyboard may have moved (a screen that sees no
// focus takes it for itself), and the toolkit gives it back to the window's focus chain, which
// can lead past an open sheet to the screen beneath it. One in each window, anywhere in it.
Item {
    id: keeper

    // The item that had the keyboard while the window was last active.
    property Item kept: null
    // Set once the window's activation is through: focus moves on the way in and out of the
    // window are the toolkit's, not the person's.
    property bool settled: keeper.Window.active

    Connections {
        target: keeper.Window.window
        function onActiveFocusItemChanged() {
            const item = keeper.Window.activeFocusItem
            if (keeper.settled && item && item !== keeper.Window.contentItem)
                keeper.kept = item
        }
        function onActiveChanged() {
            if (!keeper.Window.active) {
                keeper.settled = false
                return
            }
            const item = keeper.kept
            if (item && item.visible && item.enabled)
                item.forceActiveFocus(Qt.ActiveWindowFocusReason)
            keeper.settled = true
        }
    }
}
