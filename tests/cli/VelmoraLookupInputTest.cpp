/*
 * Checks how velmora-lookup takes in its work and writes it out, without running the program or a
 * server. The two readers turn CSV or plain lines into a list of GSTINs, the argument parser fills
 * a command, and the report functions turn one JSON row into a line of text. Readers and parser
 * share a convention: a result that tests false means failure, and the reason is left in the error
 * string passed in. The readers do not judge the GSTINs themselves.
 */
#include "cli/VelmoraLookupInput.h"
#include "cli/VelmoraLookupReport.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace velmora;
using testing::ElementsAre;

TEST(VelmoraLookupInput, ReadsTheGstinColumnOfACsv) {
    struct Row {
        const char* what;
        std::string csv;
        std::string column;
        std::vector<std::string> gstins;
    };
    // The cases show the rules: column names match whatever their case, cells are trimmed, a
    // quoted line break does not end a row, and rows with no value in the column are skipped. The
    // byte-order mark must go first, or the first heading would not equal "gstin".
    const Row rows[] = {
        {"plain",
         "name,gstin\nUma,27AAPFU0939F1ZV\nJ,29AABCJ0355R1Z3\n",
         "gstin",
         {"27AAPFU0939F1ZV", "29AABCJ0355R1Z3"}},
        {"quoted, with a comma, a quote and a line break in other cells",
         "\"Name, legal\",\"GSTIN\"\r\n\"Uma \"\"Fabrics\"\"\",\"27AAPFU0939F1ZV\"\r\n"
         "\"Two\nlines\", 29AABCJ0355R1Z3 \r\n",
         "gstin",
         {"27AAPFU0939F1ZV", "29AABCJ0355R1Z3"}},
        {"named column",
         "id,Supplier GSTIN\n1,27AAPFU0939F1ZV\n",
         "SUPPLIER gstin",
         {"27AAPFU0939F1ZV"}},
        {"a byte-order mark, blank and short rows skipped",
         "\xEF\xBB\xBFgstin,name\n27AAPFU0939F1ZV,a\n,b\n\n29AABCJ0355R1Z3\n",
         "gstin",
         {"27AAPFU0939F1ZV", "29AABCJ0355R1Z3"}},
        {"no final line break", "gstin\n27AAPFU0939F1ZV", "gstin", {"27AAPFU0939F1ZV"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string error;
        auto gstins = readGstinColumn(row.csv, row.column, error);
        // Has to be ASSERT, because the next line dereferences the result.
        ASSERT_TRUE(gstins) << error;
        EXPECT_EQ(*gstins, row.gstins);
    }
}

TEST(VelmoraLookupInput, RefusesWhatIsNotCsvOrHasNoSuchColumn) {
    std::string error;
    // The quote before Uma is never closed, so the rest of the text falls inside one cell.
    EXPECT_FALSE(readGstinColumn("name,gstin\n\"Uma,27AAPFU0939F1ZV\n", "gstin", error));
    EXPECT_THAT(error, testing::HasSubstr("not valid CSV"));
    // Text straight after a closing quote is refused, not joined to the cell.
    EXPECT_FALSE(readGstinColumn("name,\"gst\"in\n", "gstin", error));
    EXPECT_FALSE(readGstinColumn("name,pan\nUma,AAPFU0939F\n", "gstin", error));
    EXPECT_EQ(error, "no column named gstin");
    // Empty input has no heading row, so it is a failure and not an empty list.
    EXPECT_FALSE(readGstinColumn("", "gstin", error));
}

TEST(VelmoraLookupInput, ReadsOneGstinALine) {
    // Covers trimming, a carriage return before the line break, an empty line, a line holding only
    // a tab, and a last line with no break.
    std::istringstream in(" 27AAPFU0939F1ZV \r\n\n\t\n29AABCJ0355R1Z3");
    std::string error;
    const auto gstins = readGstinLines(in, error);
    ASSERT_TRUE(gstins) << error;
    EXPECT_THAT(*gstins, ElementsAre("27AAPFU0939F1ZV", "29AABCJ0355R1Z3"));
}

// A line longer than the limit is refused as soon as it is too long, whatever follows it.
TEST(VelmoraLookupInput, ALineLongerThanTheLimitIsRefused) {
    const std::string longest(kMaxLookupLineBytes, 'x');
    std::string error;
    {
        // A line of exactly the limit passes, although it is no GSTIN, since only its length
        // matters here. One byte more is refused.
        std::istringstream in("27AAPFU0939F1ZV\n" + longest + "\n29AABCJ0355R1Z3\n");
        EXPECT_TRUE(readGstinLines(in, error)) << error;
        std::istringstream over("27AAPFU0939F1ZV\n" + longest + "x\n");
        EXPECT_FALSE(readGstinLines(over, error));
        EXPECT_EQ(error, "line 2 is longer than 1 MiB");
    }
    // Three ways to be too long: a plain cell, a closed quoted cell and a quote that never closes.
    // The last must be refused for its length, not read on in search of the closing quote. The
    // heading counts as row 1, so the bad row is 3.
    for (const std::string& row :
         {"Uma," + longest, "\"" + longest + "\",x", "\"" + longest + longest}) {
        std::istringstream csv("name,gstin\n27AAPFU0939F1ZV,x\n" + row + "\nJ,29AABCJ0355R1Z3\n");
        EXPECT_FALSE(readGstinColumn(csv, "gstin", error));
        EXPECT_EQ(error, "row 3 is longer than 1 MiB");
    }
    // Taking 20 bytes off and adding a comma and 15 characters leaves the row 4 bytes under the
    // limit, so it is read, and so is the row after it.
    std::istringstream fits("name,gstin\n" + longest.substr(20) +
                            ",27AAPFU0939F1ZV\nJ,29AABCJ0355R1Z3\n");
    const auto gstins = readGstinColumn(fits, "gstin", error);
    ASSERT_TRUE(gstins) << error;
    EXPECT_THAT(*gstins, ElementsAre("27AAPFU0939F1ZV", "29AABCJ0355R1Z3"));
}

TEST(VelmoraLookupInput, Arguments) {
    std::string error;
    auto command = parseLookupArguments(
        {"--offline", "--json", "--jobs", "8", "--input", "a.csv", "--column", "GST No", "X"},
        error);
    ASSERT_TRUE(command) << error;
    EXPECT_TRUE(command->offline);
    EXPECT_TRUE(command->json);
    EXPECT_EQ(command->jobs, 8);
    EXPECT_EQ(command->inputFile, "a.csv");
    EXPECT_EQ(command->column, "GST No");
    // A bare argument is taken as a GSTIN without a check of its form, so "X" gets through
    // parsing.
    EXPECT_THAT(command->gstins, ElementsAre("X"));

    command = parseLookupArguments({}, error);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->jobs, 4);
    EXPECT_EQ(command->column, "gstin");

    // Covers missing values, job counts out of range, trailing text after a number, --column with
    // no --input, and an unknown option.
    const std::vector<std::string> wrong[] = {
        {"--jobs"},  {"--jobs", "0"}, {"--jobs", "65"}, {"--jobs", "4x"}, {"--column", "gstin"},
        {"--input"}, {"--verbose"},
    };
    for (const auto& arguments : wrong) {
        SCOPED_TRACE(arguments[0]);
        // Without this, a message left by the previous case would satisfy the check that this one
        // explains itself.
        error.clear();
        EXPECT_FALSE(parseLookupArguments(arguments, error));
        EXPECT_FALSE(error.empty());
    }
}

// What the service sends is shown as text, never as terminal commands: C0 and C1 controls go
// from JSON lines as they do from CSV (U+009B starts a terminal sequence as ESC [ does).
TEST(VelmoraLookupReport, ControlCharactersFromTheServiceAreStrippedFromEveryFormat) {
    nlohmann::ordered_json row;
    row["gstin"] = "27AAPFU0939F1ZV";
    // The literal is split because a hex escape takes in every hex digit after it: joined up,
    // "\x9B31" would be read as one escape.
    row["legalName"] = "UMA\xC2\x9B"
                       "31m PRAKASH\xC2\x85\x1B[2J";
    // U+00A0 comes straight after the C1 range, U+0080 to U+009F, and shares its first byte C2. A
    // filter that went by that byte alone would damage this name.
    row["tradeName"] = "\xC2\xA0UMA — FABRICS";
    const std::string json = reportJsonLine(row);
    const std::string csv = reportCsvLine(row);
    for (const std::string& line : {json, csv}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("\xC2\x9B"), std::string::npos);
        EXPECT_EQ(line.find("\xC2\x85"), std::string::npos);
        EXPECT_EQ(line.find('\x1B'), std::string::npos);
    }
    const nlohmann::json read = nlohmann::json::parse(json);
    EXPECT_EQ(read["legalName"], "UMA31m PRAKASH[2J");
    EXPECT_EQ(read["tradeName"], "\xC2\xA0UMA — FABRICS"); // other characters stay
}
