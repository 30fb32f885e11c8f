import QtQuick
import QtQuick.Shapes

// A first-run tip: the window dimmed black with the target cut out as a circle, a title and a
// text on a card of their own beside it. A tip never takes a click or a key from the person: a
// press anywhere dismisses it and goes on to whatever lies under it (a key is pressed), and the
// screen that shows it dismisses it on a key press. Only a press on the card stops there.
Item {
    id: spot
    objectName: "spotlight"

    // The target's rectangle in this item's coordinates.
    property rect target: Qt.rect(0, 0, 0, 0)
    property string title
    property string text
    property bool shadow: false

    signal dismissed()

    readonly property real cx: target.x + target.width / 2
    readonly property real cy: target.y + target.height / 2
    readonly property real r: Math.max(target.width, target.height) / 2 + 10
    readonly property bool textBelow: cy < height / 2

    anchors.fill: parent
    z: 2000

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: Qt.rgba(0, 0, 0, 0.82)
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            startX: 0; startY: 0
            PathLine { x: spot.width; y: 0 }
            PathLine { x: spot.width; y: spot.height }
            PathLine { x: 0; y: spot.height }
            PathLine { x: 0; y: 0 }
            PathMove { x: spot.cx - spot.r; y: spot.cy }
            PathArc { x: spot.cx + spot.r; y: spot.cy; radiusX: spot.r; radiusY: spot.r }
            PathArc { x: spot.cx - spot.r; y: spot.cy; radiusX: spot.r; radiusY: spot.r }
        }
    }

    Rectangle {
        visible: spot.shadow
        x: spot.cx - spot.r - 3
        y: spot.cy - spot.r - 3
        width: 2 * spot.r + 6
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 3
        border.color: Qt.rgba(1, 1, 1, 0.35)
    }

    // The card keeps the text legible whatever lies under it.
    Rectangle {
        id: card
        objectName: "spotlightCard"
        x: 16
        width: spot.width - 32
        height: copy.height + 28
        y: spot.textBelow ? Math.min(spot.cy + spot.r + 16, spot.height - height - 8)
                          : Math.max(spot.cy - spot.r - 16 - height, 8)
        radius: 14
        color: "#1C1D21"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.18)

        Column {
            id: copy
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 6
            Text {
                objectName: "spotlightTitle"
                width: parent.width
                text: spot.title
                color: "#FFFFFF"
                font.pixelSize: 22
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                horizontalAlignment: spot.cx < spot.width / 2 ? Text.AlignLeft : Text.AlignRight
                textFormat: Text.PlainText
            }
            Text {
                objectName: "spotlightText"
                width: parent.width
                text: spot.text
                color: Qt.rgba(1, 1, 1, 0.88)
                font.pixelSize: 16
                wrapMode: Text.Wrap
                horizontalAlignment: spot.cx < spot.width / 2 ? Text.AlignLeft : Text.AlignRight
                textFormat: Text.PlainText
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: spot.dismissed()
        }
        Accessible.role: Accessible.AlertMessage
        Accessible.name: spot.title + ". " + spot.text
    }

    // Under the card in z order, over everything else: a press dismisses the tip and is then
    // handed on to the item below.
    MouseArea {
        anchors.fill: parent
        z: -1
        onPressed: (mouse) => {
            spot.dismissed()
            mouse.accepted = false
        }
    }
}
