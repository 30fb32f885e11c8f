#pragma once
// The tape on paper: a header with the date and time on every page, the lines in a monospaced
// column as a printing calculator prints them, and a new page before a calculation that would
// not fit on the rest of the page (one longer than a page breaks where it must). The same
// painting serves the PDF export and the printer (both are paged paint devices).

#include "calculator/TapeExport.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QPagedPaintDevice;

namespace velmora {

// Paints the lines onto `device`, starting on its current page. Returns the number of pages.
int paintTape(QPagedPaintDevice& device, const std::vector<TapeLine>& lines,
              const QDateTime& printedAt);

// Writes the lines as an A4 PDF document; false (with `error` set) when the file cannot be made.
bool writeTapePdf(const QString& path, const std::vector<TapeLine>& lines,
                  const QDateTime& printedAt, QString& error);

} // namespace velmora
