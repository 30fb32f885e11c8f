pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// A line icon of our own set, drawn from its path on a 24 x 24 grid (see Icons.qml), or a
// shape of a screen's own on a grid of its own.
Item {
    id: icon

    property string name
    // Icons of a subsystem's own set give their path directly.
    property string path: Icons.path(name)
    property color color: Style.text
    property color fill: "transparent"
    property real strokeWidth: 2
    // The side of the square the path is drawn on.
    property real grid: 24

    implicitWidth: 24
    implicitHeight: 24
    // Drawn in software, a Shape paints past the clip of a list it scrolls in (over the bar above
    // it), and what it painted there stays. As a layer it becomes a plain picture, which is
    // clipped like any other. The picture is not drawn again for what changed while the icon was
    // out of sight (a colour switched while the menu covered the keypad, a full star turned half
    // while hidden): the layer goes with the sight of it and is drawn afresh when it is back.
    layer.enabled: GraphicsInfo.api === GraphicsInfo.Software && icon.visible

    Item {
        anchors.centerIn: parent
        width: icon.grid
        height: icon.grid
        scale: Math.min(icon.width, icon.height) / icon.grid

        // The shape is made afresh each time the icon enters a window. Qt 6.4's software
        // renderer of a Shape keeps the scene-graph node it drew into last; when the icon leaves
        // the window (a drawer or popup closing) that node is freed, and a new node allocated at
        // the same address on return is taken for the old one and never given its paths: the
        // next frame writes past them and crashes. A new Shape starts with no node, so its first
        // node always gets them.
        Repeater {
            model: icon.Window.window ? 1 : 0
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: icon.color
                    strokeWidth: icon.strokeWidth
                    fillColor: icon.fill
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathSvg { path: icon.path }
                }
            }
        }
    }
}
