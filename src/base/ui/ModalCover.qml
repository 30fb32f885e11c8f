import QtQuick

// What lies under an open menu, sheet or alert is hidden from screen readers: Qt Quick reports
// every visible item as showing, a modal popup over it or not, and a reader's flat review would
// mix the keypad into the menu. While `covered`, `content` is hidden and a picture of it, taken
// just before, stands in its place under the dimmed backdrop.
Image {
    id: cover

    required property Item content
    property bool covered: false
    // The grab whose picture is shown; it keeps the picture alive.
    property var still: null

    parent: content.parent
    x: content.x
    y: content.y
    z: content.z
    width: content.width
    height: content.height
    visible: false
    cache: false

    onCoveredChanged: {
        if (covered) {
            // Nothing to cover where the content is not on screen (a closed drawer's).
            if (!content.visible || !cover.Window.window)
                return
            content.grabToImage((result) => {
                if (!cover.covered)
                    return
                cover.still = result
                cover.source = result.url
                cover.visible = true
                cover.content.visible = false
            })
        } else {
            content.visible = true
            visible = false
            source = ""
            still = null
        }
    }
}
