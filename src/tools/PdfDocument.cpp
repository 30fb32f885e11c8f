/*
 * Checks that a path is a regular file whose first five bytes are the PDF signature; the rest is
 * not read.
 */
#include "tools/PdfDocument.h"

#include <array>
#include <fstream>
#include <string_view>

namespace velmora {

bool beginsAsPdf(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link to a PDF is refused, like a missing path.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)))
        return false;
    static constexpr std::string_view kSignature = "%PDF-";
    std::array<char, kSignature.size()> start{};
    std::ifstream in(path, std::ios::binary);
    // A file shorter than the signature fails the read and gives false.
    return in.read(start.data(), start.size()) &&
           std::string_view(start.data(), start.size()) == kSignature;
}

} // namespace velmora
