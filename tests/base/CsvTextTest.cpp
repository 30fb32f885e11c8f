#include "base/CsvText.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvText, OutsideTextNeitherRunsAsAFormulaNorSteersATerminal) {
    struct Row {
        std::string text;
        std::string written;
    };
    const Row rows[] = {
        {"UMA FABRICS", "UMA FABRICS"},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+91", "'+91"},
        {"- GST  -18% =  2.75", "'- GST  -18% =  2.75"},
        {"@SUM(A1)", "'@SUM(A1)"},
        // A tab or a carriage return in front goes, and what follows is still guarded.
        {"\t=1+1", "'=1+1"},
        {"\r=1+1", "'=1+1"},
        {"  =1+1", "'  =1+1"},
        {" \t@x", "' @x"},
        // Escape sequences (colour, clearing the screen, a title) lose their escape.
        {"\x1b[2J\x1b]0;owned\x07Name", "[2J]0;ownedName"},
        {"A\x7f"
         "B\xc2\x9b"
         "31mC",
         "AB31mC"},
        {"line\nbreak", "linebreak"},
        // Other text beyond ASCII stays as it is.
        {"Café ₹ – ok", "Café ₹ – ok"},
        {"\xc2\xa0x", "\xc2\xa0x"},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(velmora::csvTextField(row.text), row.written);
    }
}

} // namespace
