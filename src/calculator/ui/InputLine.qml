pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Base
import Velmora.Calculator

// The input line: the number being typed or the last result, with marks on its left for the
// state the line itself does not show.
Item {
    id: inputLine

    required property CalculatorVC controller

    readonly property real margin: Style.margin
    // The text size chosen with Ctrl++ and Ctrl+−.
    readonly property real textSize: Math.round(Style.inputSize * controller.settings.textSize / 100)

    height: Math.round(textSize * 1.6)

    // Marks of state the line does not show: a value in memory, inter-state sales, a grand
    // total on the line (which stands there without "= "), and the desk settings away from
    // their defaults, which explain a result such as "3" for 10 ÷ 3. Up to three a column.
    readonly property DeskSettings settings: controller.settings
    readonly property var decimalsMarks: ({ "float": qsTr("DEC F"), "4": qsTr("DEC 4"),
                                            "3": qsTr("DEC 3"), "2-fixed": qsTr("DEC .00"),
                                            "0": qsTr("DEC 0") })
    readonly property var roundingMarks: ({ "half-up": qsTr("5/4"), "cut": qsTr("CUT"),
                                            "up": qsTr("UP") })
    readonly property int markSize: Math.min(Style.smallKeySize, Math.floor((height - 8) / 3 / 1.25))

    // (An inline component does not see this file's ids: each mark is given its size.)
    component Mark: Text {
        property int size: Style.smallKeySize
        color: Style.accentText
        font.family: Style.numberFont
        font.pixelSize: size
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
    }

    Grid {
        id: marks
        anchors.left: parent.left
        anchors.leftMargin: inputLine.margin + 8
        anchors.verticalCenter: parent.verticalCenter
        flow: Grid.TopToBottom
        rows: 3
        rowSpacing: 2
        columnSpacing: 8
        Mark {
            objectName: "lblMemory"
            size: inputLine.markSize
            visible: inputLine.controller.memoryHeld
            text: "M"
            Accessible.name: qsTr("memory holds a value")
        }
        Mark {
            objectName: "lblInterState"
            size: inputLine.markSize
            visible: inputLine.settings.interState
            text: "IGST" // not translated: a tax's name, as the tape writes it
            Accessible.name: qsTr("inter-state sales: IGST")
        }
        Mark {
            objectName: "lblGrandTotal"
            size: inputLine.markSize
            visible: inputLine.controller.grandTotalShown
            text: "GT" // not translated: the key's name, as the tape writes it
            Accessible.name: qsTr("grand total")
        }
        Mark {
            objectName: "lblDecimals"
            size: inputLine.markSize
            visible: inputLine.settings.decimals !== "2"
            text: inputLine.decimalsMarks[inputLine.settings.decimals] ?? ""
            Accessible.name: qsTr("Decimals: %1").arg(inputLine.settings.decimalsLabel(inputLine.settings.decimals))
        }
        Mark {
            objectName: "lblRounding"
            size: inputLine.markSize
            visible: inputLine.settings.rounding !== "half-even"
            text: inputLine.roundingMarks[inputLine.settings.rounding] ?? ""
            Accessible.name: qsTr("Rounding: %1").arg(inputLine.settings.roundingLabel(inputLine.settings.rounding))
        }
        Mark {
            objectName: "lblFullPrecision"
            size: inputLine.markSize
            visible: inputLine.settings.carryFullPrecision
            text: qsTr("FULL")
            Accessible.name: qsTr("carrying full precision")
        }
    }

    Text {
        id: inputLabel
        objectName: "InputLabel"
        // A refused digit shakes the line, so that it shows even with the key sound off.
        transform: Translate {
            id: shake
        }
        anchors.fill: parent
        anchors.leftMargin: inputLine.margin + 8 + marks.width + 6
        anchors.rightMargin: inputLine.margin + 12
        text: inputLine.controller.inputLine
        color: Style.text
        font.family: Style.numberFont
        font.pixelSize: inputLine.textSize
        font.weight: Font.Light
        // Long numbers shrink to fit instead of being cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: inputLine.controller.grandTotalShown ? qsTr("grand total") + " " + text : text
    }

    // The line is spoken when it shows something new: a result, an error, a pasted or recalled
    // number; not each digit as it is typed, which the screen reader echoes itself.
    property string lastLine: ""
    function typedOn(before: string, after: string): bool {
        const bare = (line) => line === "0" ? "" : line.replace(/,/g, "")
        const b = bare(before)
        const a = bare(after)
        return (a.startsWith(b) && a.length - b.length <= 2) || (b.startsWith(a) && b.length - a.length === 1)
    }
    Announcer {
        id: lineAnnouncer
    }
    SequentialAnimation {
        id: refusal
        objectName: "refusalAnimation"
        NumberAnimation { target: shake; property: "x"; to: 8; duration: 40 }
        NumberAnimation { target: shake; property: "x"; to: -8; duration: 80 }
        NumberAnimation { target: shake; property: "x"; to: 0; duration: 40 }
    }
    Connections {
        target: inputLine.controller
        function onDigitRefused(message: string) {
            refusal.restart()
            lineAnnouncer.announce(message)
        }
        function onInputLineChanged() {
            const line = inputLine.controller.inputLine
            const before = inputLine.lastLine
            inputLine.lastLine = line
            if (line !== before && !inputLine.typedOn(before, line))
                lineAnnouncer.announce(inputLabel.Accessible.name)
        }
    }
}
