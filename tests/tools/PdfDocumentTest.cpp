/*
 * Checks that a file counts as a PDF by its first bytes and not by its name, with each case
 * written to a temporary folder.
 */
#include "tools/PdfDocument.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora::test {
namespace {

// The five bytes "%PDF-" at the very start are enough; four of them, a space before them or lower
// case are not.
TEST(PdfDocument, OnlyAFileThatBeginsWithThePdfSignatureIsOne) {
    TemporaryFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        bool pdf;
    } cases[] = {
        {"form.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj", true},
        {"bare", "%PDF-", true},
        {"report.pdf", "<html><script>fetch('file:///etc/passwd')</script></html>", false},
        {"short.pdf", "%PDF", false},
        {"empty.pdf", "", false},
        {"late.pdf", " %PDF-1.4", false},
        {"lower.pdf", "%pdf-1.4", false},
    };
    for (const auto& c : cases) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before they are read back.
        std::ofstream(folder.path() / c.name, std::ios::binary) << c.bytes;
        EXPECT_EQ(beginsAsPdf(folder.path() / c.name), c.pdf) << c.name;
    }
    EXPECT_FALSE(beginsAsPdf(folder.path() / "missing.pdf"));
    EXPECT_FALSE(beginsAsPdf(folder.path())); // a folder
    // A link is not followed, even to a real document.
    std::filesystem::create_symlink(folder.path() / "form.pdf", folder.path() / "link.pdf");
    EXPECT_FALSE(beginsAsPdf(folder.path() / "link.pdf"));
}

} // namespace
} // namespace velmora::test
