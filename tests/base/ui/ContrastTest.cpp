// Every pair of colours the screens put text or icons in, in all eight themes, dark and light,
// measured as WCAG measures them: 4.5 : 1 for text, 3 : 1 for icons, key glyphs and large text.
// The colours are read from the running Style; the ratio is computed here, on its own.

#include "settings/Themes.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// Turns the table of pairs into the source of one QML object, with a foreground and a background
// property bound for each row. The theme test then switches Style through dark and light in each
// theme colour, reads the properties back through the bindings, blends, and compares each ratio
// with the row's minimum. Misses are collected and reported together, so one run names each
// unreadable pair. The first test checks the arithmetic against known values, since the second
// one's verdict rests on it.
Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)

namespace {

// Both expressions are pasted unchanged into the generated QML as colour bindings, so a mistake in
// one row stops the whole object from being created. The description appears only in the failure
// report.
struct Pair {
    const char* what;
    const char* foreground; // a QML expression over Style
    const char* background;
    // Inclusive: a ratio equal to the minimum passes.
    double minimum;
};

constexpr double kText = 4.5;
constexpr double kIcon = 3.0;

// Where the screens use them: Style's own surfaces and the elements named.
const std::vector<Pair> kPairs = {
    {"text on the window", "Style.text", "Style.window", kText},
    {"text on a panel", "Style.text", "Style.panel", kText},
    {"text on a key", "Style.text", "Style.raised", kText},
    {"secondary text on the window", "Style.secondaryText", "Style.window", kText},
    {"secondary text on a panel", "Style.secondaryText", "Style.panel", kText},
    {"secondary text on a key", "Style.secondaryText", "Style.raised", kText},
    {"CGST/SGST tape line", "Style.taxLine", "Style.panel", kText},
    {"CGST/SGST tape line on the window", "Style.taxLine", "Style.window", kText},
    {"result line on its highlight", "Style.textColor", "Style.textBG", kText},
    {"text on the theme colour", "Style.onTheme", "Style.theme", kText},
    {"game banner text, far end", "Style.onTheme", "Style.themeGradientEnd", kText},
    {"theme icon on the window", "Style.accent", "Style.window", kIcon},
    {"theme icon on a panel (menu icons)", "Style.accent", "Style.panel", kIcon},
    {"theme icon on a key", "Style.accent", "Style.raised", kIcon},
    {"theme text on the window", "Style.accentText", "Style.window", kText},
    {"theme text on a panel", "Style.accentText", "Style.panel", kText},
    {"theme text on a key", "Style.accentText", "Style.raised", kText},
    {"operator glyph on its key", "Style.inkOn(Style.theme, Style.raised, 4.5)", "Style.raised",
     kText},
    {"AC and C on their keys", "Style.inkOn(Style.theme, Style.raised, 4.5)", "Style.raised",
     kText},
    {"\"=\" on its key", "Style.readableOn(Style.theme)", "Style.theme", kIcon},
    {"rate key text", "Style.text",
     "Qt.tint(Style.raised, Qt.rgba(Style.theme.r, Style.theme.g, Style.theme.b, 0.1))", kText},
    {"+GST and -GST on their keys",
     "Style.inkOn(Style.theme, Qt.tint(Style.raised, Qt.rgba(Style.theme.r, Style.theme.g, "
     "Style.theme.b, 0.1)), 4.5)",
     "Qt.tint(Style.raised, Qt.rgba(Style.theme.r, Style.theme.g, Style.theme.b, 0.1))", kText},
    {"destructive action in an alert", "Style.destructive", "Style.panel", kText},
    {"swipe Delete button", "Style.readableOn(Style.destructiveFill)", "Style.destructiveFill",
     kText},
    {"filled action button", "Style.readableOn(Style.dark ? '#0A84FF' : '#007AFF')",
     "Style.dark ? '#0A84FF' : '#007AFF'", kText},
    {"outlined card button on a panel", "Style.ink('#0C88F6', 4.5)", "Style.panel", kText},
    {"GSTIN advisory warning", "Style.dark ? '#FF9F0A' : '#B25000'", "Style.window", kText},
    {"empty rating star", "'#8E8E93'", "Style.panel", kIcon},
    {"toast", "Style.dark ? '#16181C' : '#F2F3F5'", "Style.dark ? '#F2F3F5' : '#16181C'", kText},
};

// Undoes the sRGB encoding of one channel, given in the range 0 to 1. Small values take the
// straight part of the curve, the others the power: 0.04 gives about 0.0031, 0.5 about 0.214.
double channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1. Alpha is not read: a translucent colour
// has to go through over() first.
double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The foreground as drawn over the background (a secondary text is the text at 60 %).
QColor over(const QColor& foreground, const QColor& background) {
    // Mixes the encoded channel values, before channel() makes them linear, and returns an opaque
    // colour. The background's own alpha is ignored, so it has to be opaque itself.
    const double a = foreground.alphaF();
    return QColor::fromRgbF(
        static_cast<float>(a * foreground.redF() + (1 - a) * background.redF()),
        static_cast<float>(a * foreground.greenF() + (1 - a) * background.greenF()),
        static_cast<float>(a * foreground.blueF() + (1 - a) * background.blueF()));
}

// Symmetric, because the lighter colour goes on top whichever comes first. The 0.05 also keeps the
// divisor above zero: black and white give 1.05 / 0.05 = 21.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void theMeasureItselfIsRight() {
        // Compared as tenths, so rounding noise does not matter: 21.0 becomes 210.
        QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white) * 10), 210);
        // White on the yellow theme is what made the screens unreadable.
        QVERIFY(contrastRatio(Qt::white, QColor("#F1C51F")) < 1.8);
        // Half-transparent white over black is mid grey. QColor stores a channel in 16 bits, so
        // the result is rounded to hundredths.
        QCOMPARE(qRound(over(QColor::fromRgbF(1, 1, 1, 0.5), Qt::black).redF() * 100), 50);
    }

    void everyPairReadsInEveryThemeDarkAndLight() {
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        // The parameter types in apply matter: without them the QML function would take variants,
        // and the bool and QString arguments passed below would not match its signature.
        QString source = "import QtQuick\nimport Velmora.Base\nQtObject {\n"
                         "    function apply(dark: bool, theme: string) {\n"
                         "        Style.dark = dark; Style.theme = theme }\n";
        // Row 0 becomes f0: Style.text and b0: Style.window. The number is filled in first, in
        // both places, then the two expressions in a single pass, so nothing inside one expression
        // is taken for a placeholder.
        for (std::size_t i = 0; i < kPairs.size(); ++i)
            source += QStringLiteral("    readonly property color f%1: %2\n"
                                     "    readonly property color b%1: %3\n")
                          .arg(i)
                          .arg(kPairs[i].foreground, kPairs[i].background);
        source += "}\n";
        QQmlComponent component(&engine);
        component.setData(source.toUtf8(), QUrl());
        // Declared after the engine, so the object is destroyed before it.
        std::unique_ptr<QObject> colours(component.create());
        QVERIFY2(colours, qPrintable(component.errorString()));

        QStringList unreadable;
        for (bool dark : {true, false}) {
            for (std::string_view theme : velmora::Themes::arrColor) {
                // The colours are stored without the leading #. A string_view need not end in a
                // zero byte, so its length is passed too.
                const QString hex = "#" + QString::fromLatin1(theme.data(), theme.size());
                // Runs directly on this thread, so the bindings already follow the new Style when
                // the properties are read below.
                QVERIFY(QMetaObject::invokeMethod(colours.get(), "apply", Q_ARG(bool, dark),
                                                  Q_ARG(QString, hex)));
                for (std::size_t i = 0; i < kPairs.size(); ++i) {
                    // Gives the property name for this row: 'b' with i = 3 is b3.
                    const auto name = [i](char kind) {
                        return QByteArray(1, kind) + QByteArray::number(qulonglong(i));
                    };
                    const QColor background = colours->property(name('b')).value<QColor>();
                    const QColor foreground =
                        over(colours->property(name('f')).value<QColor>(), background);
                    const double ratio = contrastRatio(foreground, background);
                    // Recorded rather than failed here, because a failing check would leave the
                    // test at the first bad pair.
                    if (ratio < kPairs[i].minimum)
                        unreadable << QStringLiteral("%1, %2 %3: %4 on %5 = %6 : 1")
                                          .arg(kPairs[i].what, hex, dark ? "dark" : "light",
                                               foreground.name(), background.name())
                                          .arg(ratio, 0, 'f', 2);
                }
            }
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable("\n" + unreadable.join('\n')));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
