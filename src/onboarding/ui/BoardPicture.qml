pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Base

// The picture of one carousel page, drawn here rather than shipped as artwork: a calculator card
// with the keys or the feature the page tells of, and a soft pulse over the key in question
// while the page is on screen.
Item {
    id: board

    // "board_1" ... "board_4" (tips), "in_board_1" ... "in_board_5" (features).
    required property string picture
    property bool playing: false

    readonly property var drawing: ({
        "board_1": { "glyph": "⌫", "caption": qsTr("tap · hold"), "keys": ["C", "AC", "÷", "×"], "hot": 0 },
        "board_2": { "glyph": "↗", "caption": qsTr("double click the tape"), "keys": ["+", "=", "%", "MU"], "hot": -1 },
        "board_3": { "glyph": "M", "caption": qsTr("tap · hold"), "keys": ["MR", "MC", "M+", "M−"], "hot": 0 },
        "board_4": { "glyph": "↶", "caption": qsTr("step back"), "keys": ["7", "8", "9", "UNDO"], "hot": 3 },
        "in_board_1": { "glyph": "₹", "caption": "+18%  = 1,180", "keys": ["+3%", "+5%", "+12%", "+18%"], "hot": 3 },
        "in_board_2": { "glyph": "✓", "caption": "27AAPFU0939F1ZV", "keys": ["GSTIN", "PAN", qsTr("State"), qsTr("Status")], "hot": 0 },
        "in_board_3": { "glyph": "⚒", "caption": qsTr("20+ tools"), "keys": [qsTr("E-way"), qsTr("Return"), qsTr("Track"), qsTr("Forms")], "hot": 1 },
        "in_board_4": { "glyph": "▤", "caption": "GSTR-1 · GSTR-3B", "keys": [qsTr("Apr"), qsTr("May"), qsTr("Jun"), qsTr("Jul")], "hot": 2 },
        "in_board_5": { "glyph": "★", "caption": "★★★★★", "keys": [qsTr("Rate"), qsTr("Mail"), qsTr("Store"), qsTr("Share")], "hot": 0 }
    })[board.picture] || { "glyph": "", "caption": "", "keys": [], "hot": -1 }

    Accessible.role: Accessible.Graphic
    Accessible.name: board.drawing.caption

    Rectangle {
        id: card
        anchors.fill: parent
        radius: width * 0.08
        color: Style.panel
        border.color: Style.hairline

        Text {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.1
            text: board.drawing.glyph
            textFormat: Text.PlainText
            color: Style.accent
            font.pixelSize: parent.height * 0.2
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: glyph.bottom
            anchors.topMargin: parent.height * 0.03
            text: board.drawing.caption
            textFormat: Text.PlainText
            color: Style.secondaryText
            font.pixelSize: parent.height * 0.055
            font.family: Style.numberFont
        }

        Row {
            id: keys
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.1
            spacing: card.width * 0.03
            Repeater {
                model: board.drawing.keys
                delegate: Rectangle {
                    id: key
                    required property string modelData
                    required property int index
                    readonly property bool hot: index === board.drawing.hot
                    width: card.width * 0.19
                    height: width * 0.8
                    radius: height * 0.22
                    color: key.hot ? Style.theme : Style.raised
                    Text {
                        anchors.centerIn: parent
                        text: key.modelData
                        textFormat: Text.PlainText
                        color: key.hot ? Style.onTheme : Style.text
                        // Longer labels get smaller so that they stay inside the key.
                        font.pixelSize: Math.min(parent.height * 0.36,
                                                 parent.width * 1.3 / Math.max(3, text.length))
                        font.family: Style.numberFont
                    }
                    // The pulse: where the finger (or the mouse) goes on this page.
                    Rectangle {
                        visible: key.hot && board.playing
                        anchors.centerIn: parent
                        width: parent.width
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.color: Style.theme
                        border.width: 2
                        SequentialAnimation on scale {
                            running: board.playing && key.hot
                            loops: Animation.Infinite
                            NumberAnimation { from: 0.6; to: 1.4; duration: 900 }
                            PauseAnimation { duration: 400 }
                        }
                        SequentialAnimation on opacity {
                            running: board.playing && key.hot
                            loops: Animation.Infinite
                            NumberAnimation { from: 0.9; to: 0; duration: 900 }
                            PauseAnimation { duration: 400 }
                        }
                    }
                }
            }
        }
    }
}
