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
    // At 60 %, a little more on light keys, where 60 % falls short of 4.5 : 1.
    readonly property color secondaryText: Qt.rgba(text.r, text.g, text.b, dark ? 0.6 : 0.66)
    readonly property color hairline: Qt.rgba(text.r, text.g, text.b, 0.12)
    // The tape's named colours: the highlight behind result lines and the line colour.
    readonly property color textBG: Qt.tint(panel, Qt.rgba(theme.r, theme.g, theme.b, 0.18))
    readonly property color textColor: text
    // CGST and SGST lines stay quieter than the lines they explain, and still readable.
    readonly property color taxLine: dark ? "#8E9099" : "#696C74"
    readonly property color scrim: "#000000"

    // Every text and icon stays readable on what it sits on, in every theme and appearance
    // (WCAG AA: 4.5 : 1 for text, 3 : 1 for icons and large text).
    // Text on the theme colour (the "=" key, filled buttons): black or white, whichever reads.
    readonly property color onTheme: readableOn(theme)
    // The theme colour where it is the foreground on the window, panels or keys: icons, key
    // glyphs and outlines (accent), and text (accentText). A light theme on a light window,
    // or a dark one on a dark window, is deepened or lightened just enough.
    readonly property color accent: ink(theme, 3)
    readonly property color accentText: ink(theme, 4.5)
    // The far end of the theme's banner gradient: still under `onTheme`'s text.
    readonly property color themeGradientEnd: onTheme.r > 0.5 ? Qt.darker(theme, 1.6)
                                                               : Qt.lighter(theme, 1.3)
    // Actions that delete: their text on a dialog, and a filled button.
    readonly property color destructive: dark ? "#FF453A" : "#D70015"
    readonly property color destructiveFill: "#D70015"

    function channel(value: real): real {
        return value <= 0.04045 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
    }
    // Colours may come as names ("#0A84FF"): Qt.lighter by 1 makes any of them a colour.
    function luminance(c): real {
        const rgb = Qt.lighter(c, 1)
        return 0.2126 * channel(rgb.r) + 0.7152 * channel(rgb.g) + 0.0722 * channel(rgb.b)
    }
    function contrast(a, b): real {
        const la = luminance(a)
        const lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    // Black or white, whichever contrasts more with `background`.
    function readableOn(background): color {
        const black = Qt.rgba(0, 0, 0, 1)
        const white = Qt.rgba(1, 1, 1, 1)
        return contrast(black, background) >= contrast(white, background) ? black : white
    }
    // `colour`, tinted towards black or white in small steps until it contrasts with each of
    // `backgrounds` by `ratio`.
    function inkOnAll(colour, backgrounds, ratio: real): color {
        const target = readableOn(backgrounds[0])
        for (let step = 0; step <= 20; ++step) {
            const c = Qt.tint(colour, Qt.rgba(target.r, target.g, target.b, step / 20))
            let enough = true
            for (let i = 0; i < backgrounds.length; ++i)
                enough = enough && contrast(c, backgrounds[i]) >= ratio
            if (enough)
                return c
        }
        return target
    }
    function inkOn(colour, background, ratio: real): color {
        return inkOnAll(colour, [background], ratio)
    }
    // On the window, the panels and the keys of the appearance.
    function ink(colour, ratio: real): color {
        return inkOnAll(colour, [raised, window, panel], ratio)
    }

    readonly property string numberFont: "DejaVu Sans"
    readonly property int inputSize: tablet ? 56 : 44
    readonly property int tapeSize: tablet ? 26 : 20
    readonly property int keySize: tablet ? 28 : 22
    readonly property int smallKeySize: tablet ? 19 : 15
    readonly property int spacing: 8
    readonly property int margin: tablet ? 20 : 12
    readonly property real keyRadiusRatio: 0.22
}
