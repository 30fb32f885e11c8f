import QtQuick
import Velmora.Base

// The quiet line under a GSTIN field: what a complete GSTIN says about itself, or what is wrong
// with it. It keeps its line while empty, so the buttons below never jump.
Text {
    id: line

    property bool problem: false

    objectName: "lblAdvisory"
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    height: Math.max(implicitHeight, font.pixelSize + 6)
    color: problem ? (Style.dark ? "#FF9F0A" : "#B25000") : Style.secondaryText
    font.pixelSize: Style.tablet ? 17 : 13
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    // Nobody moves to this line to read it: what it comes to say is spoken as it comes.
    onTextChanged: announcer.announce(line.text)
    Announcer {
        id: announcer
    }
}
