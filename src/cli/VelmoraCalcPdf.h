#pragma once
// velmora-calc's PDF export: the tape on A4 pages, as the calculator screen prints it. Only a
// build with the Qt front end can draw pages; elsewhere it says so.

#include "calculator/TapeExport.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::cli {

// The PDF document's bytes; none, with `error` set, when it cannot be drawn.
std::optional<std::string> pdfDocument(const std::vector<TapeLine>& lines, std::string& error);

} // namespace velmora::cli
