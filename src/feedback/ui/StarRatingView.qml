pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Base

// Five stars rated in half steps: click or drag across them, or use the arrow keys (a half
// star a press), Home and End, or the digits 0 to 5. `rated` reports every new value.
Item {
    id: view

    property real value: 0
    readonly property real maximum: 5
    property real starSize: 40
    property real starSpacing: 10
    property color emptyColor: "#8E8E93"
    property color fillColor: Style.dark ? "#0A84FF" : "#007AFF"

    signal rated(real value)

    implicitWidth: maximum * starSize + (maximum - 1) * starSpacing
    implicitHeight: starSize
    activeFocusOnTab: true

    Accessible.role: Accessible.Slider
    Accessible.name: qsTr("Rating")
    // The count picks the word's form in languages that have one for a single star; a half star
    // is spoken of as one.
    Accessible.description: qsTr("%1 of %2 stars", "", Math.ceil(view.value))
        .arg(view.value).arg(view.maximum)

    function setValue(next: real) {
        const stepped = Math.round(Math.max(0, Math.min(view.maximum, next)) * 2) / 2
        if (stepped === view.value)
            return
        view.value = stepped
        view.rated(stepped)
    }

    // The value for a point along the row: the half of a star under it, or the star before a gap.
    function valueAt(x: real): real {
        if (x < 0)
            return 0
        const pitch = view.starSize + view.starSpacing
        const index = Math.floor(x / pitch)
        const within = (x - index * pitch) / view.starSize
        return index + (within <= 0.5 ? 0.5 : 1)
    }

    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Right:
        case Qt.Key_Up:
            view.setValue(view.value + 0.5)
            break
        case Qt.Key_Left:
        case Qt.Key_Down:
            view.setValue(view.value - 0.5)
            break
        case Qt.Key_Home:
            view.setValue(0)
            break
        case Qt.Key_End:
            view.setValue(view.maximum)
            break
        default:
            if (event.key >= Qt.Key_0 && event.key <= Qt.Key_5)
                view.setValue(event.key - Qt.Key_0)
            else
                return
        }
        event.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -6
        radius: 8
        color: "transparent"
        border.width: 1.5
        border.color: Qt.rgba(view.fillColor.r, view.fillColor.g, view.fillColor.b, 0.6)
        visible: view.activeFocus
    }

    Row {
        spacing: view.starSpacing
        Repeater {
            model: view.maximum
            Item {
                id: star
                required property int index
                width: view.starSize
                height: view.starSize

                Icon {
                    anchors.fill: parent
                    name: "star_empty"
                    color: view.emptyColor
                    fill: Qt.rgba(view.emptyColor.r, view.emptyColor.g, view.emptyColor.b, 0.35)
                    strokeWidth: 1.2
                }
                // The filled star, or its left half for a half step.
                Icon {
                    id: filled
                    readonly property real covered: view.value - star.index
                    anchors.fill: parent
                    visible: filled.covered >= 0.5
                    name: filled.covered >= 1 ? "star_fill" : "star_half"
                    color: view.fillColor
                    fill: view.fillColor
                    strokeWidth: 1.2
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => {
            view.forceActiveFocus()
            view.setValue(view.valueAt(mouse.x))
        }
        onPositionChanged: (mouse) => {
            if (pressed)
                view.setValue(view.valueAt(mouse.x))
        }
    }
}
