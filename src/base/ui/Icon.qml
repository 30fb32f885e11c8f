import QtQuick
import QtQuick.Shapes

// A line icon of our own set, drawn from its path on a 24 x 24 grid (see Icons.qml).
Item {
    id: icon

    property string name
    // Icons of a subsystem's own set give their path directly.
    property string path: Icons.path(name)
    property color color: Style.text
    property real strokeWidth: 2

    implicitWidth: 24
    implicitHeight: 24

    Shape {
        anchors.centerIn: parent
        width: 24
        height: 24
        scale: Math.min(icon.width, icon.height) / 24
        ShapePath {
            strokeColor: icon.color
            strokeWidth: icon.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: icon.path }
        }
    }
}
