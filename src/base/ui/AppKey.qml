import QtQuick

// One key of the calculator: a rounded rectangle that shrinks to 0.95 and back when pressed.
// `kind` picks the look: "digit" (raised), "operator" and "tinted" (text in the theme colour),
// "equals" (filled with the theme colour), "quiet" and "rate" (smaller text), "icon" (a picture
// given as a child, no text).
Item {
    id: key

    property string title
    // What a screen reader says; the title unless a key reads better in words ("memory plus").
    property string accessibleName: title
    // The key on the keyboard that does the same ("F4", "Ctrl+M"), told to screen readers.
    property string shortcut
    property string kind: "digit"
    property color tint: Style.theme
    property color fill: kind === "equals" ? Style.theme : Style.raised
    // A tint that reads on the key's face as text does, at 4.5 : 1: the operator glyphs
    // (÷ × − + % ±) are characters of the key's title like the words ("AC").
    readonly property color readableTint: Style.inkOn(tint, fill, 4.5)
    // The first phase of the press animation: 0.1 s for equals, AC and the menu, else 0.05 s.
    property int pressDuration: 50
    property bool longPressEnabled: false
    property alias pressed: area.pressed
    property real fontSize: kind === "quiet" ? Style.smallKeySize : Style.keySize
    property color textColor: kind === "equals" ? Style.readableOn(fill)
                              : (kind === "operator" || kind === "tinted") ? readableTint : Style.text

    signal tapped()
    signal longPressed()

    // What a tap and the keyboard share: the press animation, then the action (which does not
    // wait for the animation).
    function activate() {
        animatePress()
        key.tapped()
    }
    // The press animation alone, for a key whose action already ran (typed on the keyboard).
    function animatePress() {
        bounce.restart()
    }

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.description: shortcut.length > 0 ? qsTr("Shortcut %1").arg(shortcut) : ""
    // A screen reader's "press": a function rather than Accessible.onPressAction, which would
    // list "Press" a second time beside the one every button has.
    function accessiblePressAction() {
        activate()
    }
    activeFocusOnTab: true
    Keys.onSpacePressed: activate()

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Math.min(width, height) * Style.keyRadiusRatio
        color: key.kind === "equals" ? (area.pressed ? Qt.darker(key.fill, 1.15) : key.fill)
                                     : (area.pressed ? Style.raisedPressed : key.fill)
    }

    // The keyboard focus ring, just outside the key in the text colour: it shows on every fill
    // and in both appearances.
    Rectangle {
        anchors.fill: face
        anchors.margins: -3
        radius: face.radius + 3
        visible: key.activeFocus
        color: "transparent"
        border.width: 2
        border.color: Style.text
    }

    Item {
        anchors.fill: face

        Text {
            // Icon keys draw their own picture; the title stays their accessible name.
            visible: key.kind !== "icon"
            anchors.fill: parent
            anchors.margins: 2
            text: key.title
            color: key.textColor
            font.family: Style.numberFont
            font.pixelSize: key.fontSize
            font.weight: key.kind === "quiet" ? Font.Normal : Font.Medium
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
    }

    // The press animation as one linear run of `phase` from 0 to 1: the key shrinks to 0.95
    // over the first phase and returns over the last 0.1 s. One animation object per key keeps
    // a keypad of fifty keys quick to build.
    property real phase: 1
    readonly property real split: pressDuration / (pressDuration + 100)
    scale: phase < split ? 1 - 0.05 * phase / split : 1 - 0.05 * (1 - phase) / (1 - split)
    NumberAnimation {
        id: bounce
        target: key
        property: "phase"
        from: 0
        to: 1
        duration: key.pressDuration + 100
        easing.type: Easing.Linear
    }

    // A press held for 0.5 s is a long press on keys that have one; on the others it is the
    // tap itself, so that a slow tap is never lost.
    MouseArea {
        id: area
        anchors.fill: parent
        pressAndHoldInterval: 500
        onClicked: key.activate()
        onPressAndHold: key.longPressEnabled ? key.longPressed() : key.activate()
    }
}
