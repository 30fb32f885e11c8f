pragma Singleton
import QtQuick

// The one visual language of every screen. The application sets `dark`, `theme` and `tablet`;
// everything else derives from them.
QtObject {
    property bool dark: true
    property color theme: "#3A82F7"
    property bool tablet: false

    readonly property color window: dark ? "#111214" : "#F4F5F7"
    readonly property color panel: dark ? "#1C1D21" : "#FFFFFF"
    readonly property color raised: dark ? "#2A2B30" : "#E6E8EC"
    readonly property color raisedPressed: dark ? "#35373D" : "#D8DBE1"
    readonly property color text: dark ? "#F2F3F5" : "#16181C"
    readonly property color secondaryText: Qt.rgba(text.r, text.g, text.b, 0.6)
    readonly property color hairline: Qt.rgba(text.r, text.g, text.b, 0.12)
    // The tape's named colours: the highlight behind result lines and the line colour.
    readonly property color textBG: Qt.tint(panel, Qt.rgba(theme.r, theme.g, theme.b, 0.18))
    readonly property color textColor: text
    // CGST and SGST lines stay quieter than the lines they explain.
    readonly property color taxLine: dark ? "#8E9099" : "#8A8D96"
    readonly property color themeText: "#FFFFFF"
    readonly property color scrim: "#000000"

    readonly property string numberFont: "DejaVu Sans"
    readonly property int inputSize: tablet ? 56 : 44
    readonly property int tapeSize: tablet ? 26 : 20
    readonly property int keySize: tablet ? 28 : 22
    readonly property int smallKeySize: tablet ? 19 : 15
    readonly property int spacing: 8
    readonly property int margin: tablet ? 20 : 12
    readonly property real keyRadiusRatio: 0.22
}
