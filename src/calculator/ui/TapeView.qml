pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Base
import Velmora.Calculator

// The tape: the calculations, newest at the bottom next to the input line. It scrolls by drag,
// wheel (three lines a notch) and the keys the screen passes on (Page Up/Down, Ctrl+Home for the
// oldest line, Ctrl+End for the newest), with a bar at its edge when it is longer than its view;
// in the phone layout a drag moves the keypad while the keypad may move, and a double tap shares
// the tape.
ListView {
    id: tape
    objectName: "tblCalculation"

    required property CalculatorVC controller
    // Beside the keypad the tape has the whole height, so it always scrolls.
    required property bool wide

    // Escape on the tape: the keyboard goes back to typing.
    signal leaveRequested()

    readonly property real margin: Style.margin
    // The text size chosen with Ctrl++ and Ctrl+−; rows grow with it.
    readonly property real textScale: controller.settings.textSize / 100
    // One line of the tape, for the wheel and the page keys.
    readonly property real lineStep: Style.tapeSize * textScale * 1.6

    // A page towards the older lines (up) or the newer ones: the line at the far edge of the
    // view comes to the near one, so one line stays in sight. Rows differ in height, so the view
    // places the row itself.
    function scrollPage(up: bool) {
        cancelFlick()
        const row = indexAt(width / 2, up ? contentY + 1 : contentY + height - 1)
        if (row < 0)
            up ? positionViewAtEnd() : positionViewAtBeginning()
        else
            positionViewAtIndex(row, up ? ListView.Beginning : ListView.End)
    }
    function scrollToOldest() {
        cancelFlick()
        positionViewAtEnd()
    }
    function scrollToNewest() {
        cancelFlick()
        positionViewAtBeginning()
    }

    clip: true
    model: tape.controller.tape
    verticalLayoutDirection: ListView.BottomToTop
    boundsBehavior: Flickable.StopAtBounds
    // A drag here moves the keypad while it may; otherwise (and always beside the keypad)
    // the tape scrolls.
    interactive: tape.wide || !tape.controller.tapePanBegins
    // The content inset at the tape's far end: a gap above the oldest line.
    topMargin: 50
    onCountChanged: positionViewAtBeginning()
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Calculation tape")
    // Reached by Tab after the keys; the arrow keys then walk it a line at a time, each line
    // taking the keyboard so that a screen reader reads it.
    keyNavigationEnabled: true
    Keys.onEscapePressed: tape.leaveRequested()
    onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0

    delegate: Item {
        id: row
        required property int index
        required property string line
        required property string spoken
        required property int kind
        required property real lineHeight
        required property real gapBelow
        readonly property real scaledLine: Math.round(lineHeight * tape.textScale)
        objectName: "tapeRow" + index
        width: ListView.view.width
        height: scaledLine + gapBelow
        Accessible.role: Accessible.ListItem
        Accessible.name: row.spoken

        // A screen reader reads rows in the order of their items, which is the order they were
        // made in: the newest (lowest) first. Each row takes its place by its index, so that the
        // tape reads from the top down, as it shows.
        function placeInReadingOrder() {
            const siblings = row.parent ? row.parent.children : []
            for (let i = 0; i < siblings.length; ++i) {
                const other = siblings[i]
                if (other !== row && other.objectName.startsWith("tapeRow")
                        && parseInt(other.objectName.substring(7)) < row.index) {
                    readingOrder.placeBefore(row, other)
                    return
                }
            }
        }
        Component.onCompleted: placeInReadingOrder()
        onParentChanged: placeInReadingOrder()

        // The keyboard's place on the tape.
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: tape.margin - 3
            anchors.rightMargin: tape.margin - 3
            visible: row.activeFocus
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: Style.text
        }

        Rectangle {
            visible: row.kind === TapeRow.Result
            x: tape.margin
            width: parent.width - 2 * tape.margin
            height: row.scaledLine - 4
            y: 2
            radius: 8
            color: Style.textBG
        }
        Text {
            x: tape.margin + 12
            width: parent.width - 2 * tape.margin - 24
            height: row.scaledLine
            text: row.line
            color: row.kind === TapeRow.Dimmed ? Style.taxLine : Style.textColor
            font.family: Style.numberFont
            font.pixelSize: Math.round(Style.tapeSize * tape.textScale)
            font.weight: row.kind === TapeRow.Result ? Font.DemiBold : Font.Normal
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
    }

    ReadingOrder {
        id: readingOrder
    }

    DragHandler {
        target: null
        xAxis.enabled: false
        enabled: tape.controller.tapePanBegins && !tape.wide
        onActiveChanged: tape.controller.handlePan(active ? DragPhase.Began : DragPhase.Ended, translation.y)
        onTranslationChanged: if (active) tape.controller.handlePan(DragPhase.Changed, translation.y)
    }
    TapHandler {
        onTapped: (eventPoint, button) => {
            if (tapCount === 2)
                tape.controller.handleTap()
        }
    }
    // The wheel scrolls the tape three lines a notch, even while drags move the keypad.
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => {
            tape.cancelFlick()
            tape.contentY -= event.angleDelta.y / 120 * 3 * tape.lineStep
            tape.returnToBounds()
        }
    }

    // Where the view stands in a tape longer than it: a thin bar at the right edge.
    Rectangle {
        objectName: "tapeScrollBar"
        visible: tape.visibleArea.heightRatio < 1 && tape.count > 0
        x: tape.width - width - 3
        y: tape.visibleArea.yPosition * tape.height
        width: 5
        height: Math.max(24, tape.visibleArea.heightRatio * tape.height)
        radius: 2.5
        color: Style.secondaryText
        opacity: 0.7
    }
}
