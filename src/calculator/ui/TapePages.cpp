/*
 * Lays the tape out in pages on a paged paint device and, through the same painting, builds a PDF
 * in memory. paintTape() measures the font and the widest line, then walks the lines one
 * calculation at a time, moving y down the page. tapePdf() gives it a writer over a buffer and
 * returns the bytes, or none when painting reports zero pages.
 */
#include "calculator/ui/TapePages.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace velmora {

namespace {

// Sizes in the device's own units, worked out once before the first header is painted and the same
// for every page.
struct PageLayout {
    double width = 0;
    double height = 0;
    double lineHeight = 0;
    double headerHeight = 0;
    double gap = 0;
    double columnRight = 0;
    QFont font;
};

QString headerText(const QDateTime& printedAt) {
    return QStringLiteral("Velmora · ") +
           QLocale().toString(printedAt, QStringLiteral("dd MMM yyyy, HH:mm"));
}

void paintHeader(QPainter& painter, const PageLayout& page, const QDateTime& printedAt,
                 int pageNumber) {
    painter.save();
    painter.setFont(page.font);
    painter.setPen(Qt::black);
    const QRectF band(0, 0, page.width, page.lineHeight);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, headerText(printedAt));
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Page %1").arg(pageNumber));
    painter.setPen(QPen(Qt::gray, 0));
    painter.drawLine(QPointF(0, page.lineHeight * 1.3), QPointF(page.width, page.lineHeight * 1.3));
    painter.restore();
}

} // namespace

int paintTape(QPagedPaintDevice& device, const std::vector<TapeLine>& lines,
              const QDateTime& printedAt) {
    QPainter painter(&device);
    // Zero pages tells callers that painting could not begin on the device.
    if (!painter.isActive())
        return 0;
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(10);
    painter.setFont(mono);
    QFont bold = mono;
    bold.setBold(true);

    PageLayout page;
    page.font = mono;
    page.width = device.width();
    page.height = device.height();
    // Measuring against the device converts the 10-point font to its resolution; with screen
    // metrics the lines would overlap at 300 dots per inch.
    const QFontMetricsF metrics(mono, &device);
    page.lineHeight = metrics.height() * 1.25;
    page.headerHeight = page.lineHeight * 2.2;
    page.gap = page.lineHeight * 0.8;
    // Lines are measured in bold because results are drawn in it. With a widest line of 900 and a
    // digit of 25, the right edge is 950, or the page width if that is less.
    double column = 0;
    for (const TapeLine& line : lines)
        column = std::max(
            column,
            QFontMetricsF(bold, &device).horizontalAdvance(QString::fromStdString(line.text)));
    // The column stands at the left like a paper roll; it never runs off the page.
    page.columnRight = std::min(page.width, column + metrics.horizontalAdvance(QChar('0')) * 2);

    int pageNumber = 1;
    paintHeader(painter, page, printedAt, pageNumber);
    double y = page.headerHeight;
    auto newPage = [&] {
        device.newPage();
        ++pageNumber;
        paintHeader(painter, page, printedAt, pageNumber);
        y = page.headerHeight;
    };

    for (std::size_t i = 0; i < lines.size();) {
        // One calculation: lines [i, end).
        std::size_t end = i;
        while (end < lines.size() && lines[end].calculation == lines[i].calculation)
            ++end;
        // With a line height of 50, a page height of 1000 and a header of 110, six lines need 300:
        // at y = 760 only 240 is left, so they move to a new page. Eighteen lines need 900, more
        // than the 890 of a fresh page, so they start where they are and break in the loop below.
        // The test on y avoids leaving a page with only its header.
        const double needed = static_cast<double>(end - i) * page.lineHeight;
        const double room = page.height - y;
        const bool fitsOnAFreshPage = needed <= page.height - page.headerHeight;
        if (y > page.headerHeight && needed > room && fitsOnAFreshPage)
            newPage();
        for (; i < end; ++i) {
            if (y + page.lineHeight > page.height)
                newPage();
            const TapeLine& line = lines[i];
            const bool result = line.kind == "result";
            const bool share = line.kind == "cgst" || line.kind == "sgst" || line.kind == "igst";
            painter.setFont(result ? bold : mono);
            painter.setPen(share ? QColor(0x70, 0x70, 0x70) : QColor(Qt::black));
            painter.drawText(QRectF(0, y, page.columnRight, page.lineHeight),
                             Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(line.text));
            y += page.lineHeight;
        }
        // The gap may carry y past the bottom; the next calculation then finds no room and goes to
        // a new page.
        y += page.gap;
    }
    return pageNumber;
}

QByteArray tapePdf(const std::vector<TapeLine>& lines, const QDateTime& printedAt) {
    QBuffer document;
    if (!document.open(QIODevice::WriteOnly))
        return {};
    {
        // The writer lives in an inner block so that it is gone before the buffer's bytes are
        // returned.
        QPdfWriter writer(&document);
        // not translated: the document's title, read by programs as much as by people
        writer.setTitle(QStringLiteral("Velmora tape"));
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        if (paintTape(writer, lines, printedAt) == 0)
            return {};
    }
    return document.data();
}

} // namespace velmora
