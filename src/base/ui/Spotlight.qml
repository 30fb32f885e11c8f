import QtQuick
import QtQuick.Shapes

// A first-run tip: the window dimmed black with the target cut out as a circle, a title and a
// text beside it. A tap anywhere dismisses it.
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

    Column {
        id: copy
        x: 24
        width: spot.width - 48
        y: spot.textBelow ? spot.cy + spot.r + 24 : spot.cy - spot.r - 24 - height
        spacing: 8
        Text {
            objectName: "spotlightTitle"
            width: parent.width
            text: spot.title
            color: "#FFFFFF"
            font.pixelSize: 24
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            horizontalAlignment: spot.cx < spot.width / 2 ? Text.AlignLeft : Text.AlignRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "spotlightText"
            width: parent.width
            text: spot.text
            color: Qt.rgba(1, 1, 1, 0.85)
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
    Keys.onPressed: (event) => {
        event.accepted = true
        spot.dismissed()
    }
}
