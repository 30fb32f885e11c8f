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

    height: Math.round(Style.inputSize * 1.6)

    // Marks of state the line does not show: a value in memory, a grand total on the line
    // (which stands there without "= ").
    Column {
        id: marks
        anchors.left: parent.left
        anchors.leftMargin: inputLine.margin + 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "lblMemory"
            visible: inputLine.controller.memoryHeld
            text: "M"
            color: Style.accentText
            font.family: Style.numberFont
            font.pixelSize: Style.smallKeySize
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("memory holds a value")
        }
        Text {
            objectName: "lblInterState"
            visible: inputLine.controller.settings.interState
            text: "IGST" // not translated: a tax's name, as the tape writes it
            color: Style.accentText
            font.family: Style.numberFont
            font.pixelSize: Style.smallKeySize
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("inter-state sales: IGST")
        }
        Text {
            objectName: "lblGrandTotal"
            visible: inputLine.controller.grandTotalShown
            text: "GT" // not translated: the key's name, as the tape writes it
            color: Style.accentText
            font.family: Style.numberFont
            font.pixelSize: Style.smallKeySize
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("grand total")
        }
    }

    Text {
        id: inputLabel
        objectName: "InputLabel"
        anchors.fill: parent
        anchors.leftMargin: inputLine.margin + 8 + marks.width + 6
        anchors.rightMargin: inputLine.margin + 12
        text: inputLine.controller.inputLine
        color: Style.text
        font.family: Style.numberFont
        font.pixelSize: Style.inputSize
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
    Connections {
        target: inputLine.controller
        function onInputLineChanged() {
            const line = inputLine.controller.inputLine
            const before = inputLine.lastLine
            inputLine.lastLine = line
            if (line !== before && !inputLine.typedOn(before, line))
                lineAnnouncer.announce(inputLabel.Accessible.name)
        }
    }
}
