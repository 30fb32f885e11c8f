#pragma once
// The tape on paper: a header with the date and time on every page, the lines in a monospaced
// column as a printing calculator prints them, and a new page before a calculation that would
// not fit on the rest of the page (one longer than a page breaks where it must). The same
// painting serves the PDF export and the printer (both are paged paint devices).

#include "calculator/TapeExport.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

class QPagedPaintDevice;

namespace velmora {

// Paints the lines onto `device`, starting on its current page. Returns the number of pages.
int paintTape(QPagedPaintDevice& device, const std::vector<TapeLine>& lines,
              const QDateTime& printedAt);

// The lines as an A4 PDF document, drawn in memory so that whoever writes it to a file can check
// every byte of the write; empty when it cannot be drawn.
QByteArray tapePdf(const std::vector<TapeLine>& lines, const QDateTime& printedAt);

} // namespace velmora
