// velmora-calc end to end: the built program run with arguments and standard input.

#include "support/FullDisk.h"
#include "support/ProgramRun.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using velmora::test::ProgramRun;

// The program under test: the native velmora-calc, or the one VELMORA_TEST_CALC_PROGRAM names
// (ctest runs these tests a second time on the WebAssembly build under Node.js).
std::string programUnderTest() {
    const char* other = std::getenv("VELMORA_TEST_CALC_PROGRAM");
    // An empty VELMORA_TEST_CALC_PROGRAM counts as unset, because its first character is tested as
    // well as the pointer. The environment is read again at every call, so each caller sees the
    // same choice as long as nothing changes the variable during the run.
    return other && *other ? other : velmora::testpaths::calcProgram();
}

// Compares the two paths as text. The native program named through another spelling of its path
// therefore counts as not native, and the PDF checks below are left out for it.
bool underTestIsNative() {
    return programUnderTest() == velmora::testpaths::calcProgram();
}

// Skips every test when the WebAssembly build is asked for but was not made.
class ProgramPresent : public testing::Environment {
public:
    // Runs once, before the first test. A skip raised here skips the whole run, and a fatal
    // failure keeps googletest from starting the tests, so no test has to check for the program
    // itself.
    void SetUp() override {
        // The native program is accepted on its path alone. The check for an executable file
        // applies to a program named through the environment.
        if (underTestIsNative() || access(programUnderTest().c_str(), X_OK) == 0)
            return;
        // Any value of VELMORA_REQUIRE_WASM, even an empty one, turns the skip into a failure,
        // since what counts is that the variable exists. A run that must cover the WebAssembly
        // build cannot pass by skipping it.
        if (std::getenv("VELMORA_REQUIRE_WASM"))
            FAIL() << programUnderTest() << " is missing";
        GTEST_SKIP() << programUnderTest() << " is not built (scripts/web.sh build)";
    }
};
// Initialising this variable is what registers the environment, before main() runs the tests.
// googletest takes ownership of the object and deletes it, so nothing here may delete it.
const auto* const programPresent = testing::AddGlobalTestEnvironment(new ProgramPresent);

// Runs velmora-calc with `args`, feeding `input` on standard input.
ProgramRun runCalc(const std::vector<std::string>& args, const std::string& input = "") {
    // The program's path is element 0 and the arguments follow in the caller's order. Each option
    // value stays an element of its own, as the refused cases with a missing value need.
    std::vector<std::string> command = {programUnderTest()};
    command.insert(command.end(), args.begin(), args.end());
    return velmora::test::runProgram(command, input);
}

// The second "+" comes straight after "=", so it carries on from 15 instead of starting a
// calculation: 12 + 3 = 15, + 5 = 20, all five lines in one group.
TEST(VelmoraCalc, PrintsTheStateAsOneJsonObject) {
    ProgramRun run =
        runCalc({"--json", "--locale", "en_US", "1", "2", "+", "3", "=", "+", "5", "="});
    // Stops here on a failure, because parsing empty output would throw and hide what the program
    // wrote on standard error.
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json state = nlohmann::json::parse(run.out);
    EXPECT_EQ(state["groups"], nlohmann::json::parse(R"([["12","+ 3","= 15","+ 5","= 20"]])"));
    EXPECT_EQ(state["inputLine"], "= 20");
    EXPECT_EQ(state["array"], nlohmann::json::array());
    EXPECT_EQ(state["memory"], nlohmann::json::array());
    EXPECT_EQ(state["count"], 0);
    // Catches a sixth member that nobody expects. An absent one shows up earlier: operator[]
    // inserts null for it, which differs from the value expected above.
    EXPECT_EQ(state.size(), 5u);
}

TEST(VelmoraCalc, PrintsTheTapeForAPersonEndingWithTheInputLine) {
    // Every line is padded on the left to twelve columns, the width of the dashes: "10,00,000" is
    // nine characters and gets three blanks. The Indian grouping takes the last three digits first
    // and then pairs. The result stands twice, as the last line of the tape and as the input line
    // under the dashes.
    ProgramRun run = runCalc({"--locale", "en_IN", "1000000", "+", "1", "="});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "   10,00,000\n"
                       "         + 1\n"
                       " = 10,00,001\n"
                       "------------\n"
                       " = 10,00,001\n");
}

TEST(VelmoraCalc, SeparatesCalculationsWithABlankLine) {
    // The 7 typed after "=" starts a second calculation, since no operator joins it to 15.
    // Comparing the whole output also proves that there is one blank line between the two and none
    // before the dashes.
    ProgramRun run = runCalc({"--locale", "en_US", "12", "+", "3", "=", "7", "×", "2", "="});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "          12\n         + 3\n        = 15\n\n           7\n         × 2\n"
                       "        = 14\n------------\n        = 14\n");
}

TEST(VelmoraCalc, ReadsKeysFromStandardInputWhenNoneAreGiven) {
    // Blank, newline and tab all separate keys here, and the locale is given in its one-word form
    // with "=", so both ways of writing an option are covered by the tests.
    ProgramRun run = runCalc({"--json", "--locale=en_US"}, "1 2 +\n3\t=\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["inputLine"], "= 15");
}

TEST(VelmoraCalc, RateKeysTakeTheirTitlesFromRates) {
    // Eight titles stand for the eight rate keys, the four plus rates first. "+28%" presses a key
    // by its title and G8 presses the eighth by its place, which these rates make -28%.
    ProgramRun run = runCalc({"--json", "--locale", "en_US", "--rates",
                              "+5,+12,+18,+28,-5,-12,-18,-28", "100", "+28%", "G8"});
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json state = nlohmann::json::parse(run.out);
    // The first rate adds 28 to 100, and after its two halves and the result 128 stand at indexes
    // 2 to 4, the second rate's line is at index 5. It takes out the tax contained in 128: 128 -
    // 128 / 1.28 = 28, which leads back to 100.
    EXPECT_EQ(state["groups"][0][1], "+ GST  +28% =  28");
    EXPECT_EQ(state["groups"][0][5], "- GST  -28% =  28");
    EXPECT_EQ(state["inputLine"], "= 100");
}

TEST(VelmoraCalc, AcceptsEveryKeyOfTheKeypad) {
    ProgramRun run =
        runCalc({"--json", "--locale", "en_IN", "1000", "G4", "M+",   "200", "×",  "5", "%",
                 "GT",     "MR",       "MU",    "20",   "=",  "UNDO", "C",   "CA", "1", "+GST",
                 "-GST",   "5",        "=",     "MC",   "±",  "AC",   "50",  "%"});
    // Status 0 shows that every name was known. The AC near the end clears what the earlier keys
    // left, so the expected tape depends on just "50 %": 50 / 100 = 0.5.
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json state = nlohmann::json::parse(run.out);
    EXPECT_EQ(state["groups"], nlohmann::json::parse(R"([["50 %  = 0.5","= 0.5"]])"));
    EXPECT_EQ(state["inputLine"], "= 0.5");
}

TEST(VelmoraCalc, ShowsTheMemoryUnderTheInputLine) {
    ProgramRun run = runCalc({"--locale", "en_US", "1250", "M+", "75", "M-"});
    ASSERT_EQ(run.status, 0) << run.err;
    // No operator or equals was pressed, so the tape is empty and the output begins with the
    // dashes. The memory line shows its steps, 1,250-75, and not their sum 1,175.
    EXPECT_EQ(run.out, "------------\n          75\n  M 1,250-75\n");
}

// The desk habits run from the command line as on the keypad: digits after GT, a leading minus,
// AC undone, redo, equals twice and the digit limit.
TEST(VelmoraCalc, KeysTheDeskHabitsAsTheKeypadDoes) {
    // Worked results: after GT (15 + 9 = 24) the 5 starts afresh, so 5 + 1 = 6. The second equals
    // repeats the last step, 5 + 3 = 8 and 8 + 3 = 11. AC leaves the memory alone, so MR still
    // gives 15. Of sixteen digits typed, the first fifteen stay.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12 + 3 = 7 + 2 = GT 5 + 1 =", "= 6"},
        {"- 5 + 3 =", "= -2"},
        {"12 + 3 = M+ AC UNDO MR", "15"},
        {"5 + 3 = + 2 = UNDO REDO", "= 10"},
        {"5 + 3 = =", "= 11"},
        {"1234567890123456", "123,456,789,012,345"},
    };
    for (const auto& [keys, inputLine] : cases) {
        // The keys go in as one text on standard input, where the program splits them at the
        // blanks. As arguments they would have to be separate elements.
        ProgramRun run = runCalc({"--json", "--locale", "en_US"}, keys);
        ASSERT_EQ(run.status, 0) << keys << ": " << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["inputLine"], inputLine) << keys;
    }
}

struct RefusedCase {
    std::vector<std::string> args;
    // Compared with the same number of leading characters of standard error, so a case can pin the
    // part that matters and leave the rest of the message free. Ending it in a newline pins the
    // whole first line.
    std::string errorStart;
};

// Shown in test names and failure messages.
void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << [&] {
        std::string all;
        for (const auto& a : c.args)
            all += a + " ";
        return all;
    }();
}

class VelmoraCalcRefuses : public testing::TestWithParam<RefusedCase> {};

// Status 2 stands for a command that was not understood, against status 1 for an export that could
// not be written. Standard output must be empty even when valid keys come before the bad one, as
// in "1 + x =".
TEST_P(VelmoraCalcRefuses, WithStatusTwoAndNothingOnStandardOutput) {
    ProgramRun run = runCalc(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // substr with start 0 accepts a text shorter than the length asked for, so a short or empty
    // message fails the comparison and throws nothing.
    EXPECT_EQ(run.err.substr(0, GetParam().errorStart.size()), GetParam().errorStart);
}

// The three --rates rows are refused for different reasons: seven titles instead of eight, a minus
// rate in the fourth place where a plus rate belongs, and "x" where a number belongs.
INSTANTIATE_TEST_SUITE_P(
    Table, VelmoraCalcRefuses,
    testing::Values(RefusedCase{{"1", "+", "x", "="}, "unknown key: x\n"},
                    RefusedCase{{"--json", "1", "1.2.3"}, "unknown key: 1.2.3\n"},
                    RefusedCase{{"--locale", "!!!", "1"}, "velmora-calc: --locale needs"},
                    RefusedCase{{"--locale"}, "velmora-calc: --locale needs"},
                    RefusedCase{{"--rates", "+1,+2,+3,+4,-1,-2,-3", "1"}, "velmora-calc: --rates"},
                    RefusedCase{{"--rates", "+1,+2,+3,-4,-1,-2,-3,-4"}, "velmora-calc: --rates"},
                    RefusedCase{{"--rates", "+1,+2,+3,+4,-1,-2,-3,-x"}, "velmora-calc: --rates"},
                    RefusedCase{{"--colour", "1"}, "velmora-calc: unknown option: --colour"},
                    RefusedCase{{"--decimals", "5", "1"}, "velmora-calc: --decimals needs"},
                    RefusedCase{{"--rounding", "down", "1"}, "velmora-calc: --rounding needs"},
                    RefusedCase{{"--export", "xls", "t.xls"}, "velmora-calc: --export needs"},
                    RefusedCase{{"--export", "csv"}, "velmora-calc: --export needs a file"},
                    RefusedCase{{"--json", "--export", "csv", "-"}, "velmora-calc: --json and"},
                    RefusedCase{{"--export", "pdf", "-"}, "velmora-calc: a PDF needs a file"}));

struct SwitchCase {
    std::vector<std::string> args;
    std::string inputLine;
    std::string lastLineOfFirstCalculationButOne; // "" to skip
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
    for (const auto& a : c.args)
        *out << a << " ";
}

class VelmoraCalcSwitches : public testing::TestWithParam<SwitchCase> {};

TEST_P(VelmoraCalcSwitches, SetTheCalculatorAsTheSettingsDo) {
    // The common options come first, then the case's own switches and keys. Fixing en_US keeps the
    // expected grouping independent of the machine's locale.
    std::vector<std::string> args = {"--json", "--locale", "en_US"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    ProgramRun run = runCalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json state = nlohmann::json::parse(run.out);
    EXPECT_EQ(state["inputLine"], GetParam().inputLine);
    if (!GetParam().lastLineOfFirstCalculationButOne.empty()) {
        // The last line of the group is the result, so the one before it is the last tax line: the
        // single IGST line with --igst, the SGST half without it. A case that names a line needs a
        // first calculation of at least two lines, as the index is unsigned.
        const nlohmann::json& first = state["groups"][0];
        EXPECT_EQ(first[first.size() - 2], GetParam().lastLineOfFirstCalculationButOne);
    }
}

// Where rounding decides: 2 ÷ 3 = 0.666… cut to two decimals is 0.66, and 7 ÷ 2 = 3.5 rounded up
// to none is 4. With --exact the unrounded third is carried on, so 10 ÷ 3 × 3 is 10. Without it
// 3.33 is carried on and gives 9.99.
INSTANTIATE_TEST_SUITE_P(
    Table, VelmoraCalcSwitches,
    testing::Values(SwitchCase{{"--igst", "1000", "+18%"}, "= 1,180", "IGST  18%  =  180"},
                    SwitchCase{{"1000", "+18%"}, "= 1,180", "SGST  9.0%  =  90"},
                    SwitchCase{{"--decimals", "4", "1", "÷", "3", "="}, "= 0.3333", ""},
                    SwitchCase{{"--decimals=float", "1", "÷", "8", "="}, "= 0.125", ""},
                    SwitchCase{{"--rounding", "cut", "2", "÷", "3", "="}, "= 0.66", ""},
                    SwitchCase{
                        {"--decimals", "0", "--rounding", "up", "7", "÷", "2", "="}, "= 4", ""},
                    SwitchCase{{"--exact", "10", "÷", "3", "=", "×", "3", "="}, "= 10", ""},
                    SwitchCase{{"10", "÷", "3", "=", "×", "3", "="}, "= 9.99", ""}));

class VelmoraCalcExport : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps apart runs that go on at the same time, such as the native and the
        // WebAssembly one. Tests within one process share the name, so TearDown() has to empty the
        // place for the next.
        folder = std::filesystem::temp_directory_path() /
                 ("velmora-calc-export-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs a shell command and returns its standard output. A command that cannot be started gives
    // an empty text and the exit status is dropped, so callers must judge by the text. Paths go
    // into the command unquoted.
    static std::string capture(const std::string& command) {
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return out;
        char buffer[4096];
        // Appends by count, because fread does not end the buffer with a null character. A count
        // of zero, at the end or on an error, ends the loop.
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        pclose(pipe);
        return out;
    }

    std::filesystem::path folder;
};

// Runs the same keys twice, once for the CSV file and once for the JSON state, and walks both in
// step: each tape line of each group must be the next row of the table.
TEST_F(VelmoraCalcExport, CsvReadBackByPythonEqualsTheTape) {
    const std::vector<std::string> keys = {"--locale", "en_IN", "--igst", "100000", "-18%", "5",
                                           "-",        "7",     "=",      "50",     "%"};
    std::vector<std::string> args = {"--export", "csv", (folder / "tape.csv").string()};
    args.insert(args.end(), keys.begin(), keys.end());
    ProgramRun exported = runCalc(args);
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "");
    std::vector<std::string> jsonArgs = {"--json"};
    jsonArgs.insert(jsonArgs.end(), keys.begin(), keys.end());
    nlohmann::json state = nlohmann::json::parse(runCalc(jsonArgs).out);

    // Python's csv module, as a spreadsheet script would read the file.
    const std::string rows = capture("python3 -c 'import csv, json, sys; "
                                     "print(json.dumps(list(csv.reader(open(sys.argv[1], "
                                     "newline=\"\", encoding=\"utf-8\")))))' " +
                                     (folder / "tape.csv").string());
    // Nothing on standard output means that Python failed, and parsing an empty text would throw
    // instead of giving this reason.
    ASSERT_FALSE(rows.empty()) << "python3 could not read the file";
    nlohmann::json table = nlohmann::json::parse(rows);
    ASSERT_GE(table.size(), 1u);
    EXPECT_EQ(table[0], nlohmann::json::parse(R"(["calculation","line","kind","value","amount"])"));
    // Row 0 is the header, so the tape's lines start at row 1. The counter runs on across the
    // calculations, while the first column numbers them from 1.
    std::size_t row = 1;
    for (std::size_t c = 0; c < state["groups"].size(); ++c) {
        for (const auto& line : state["groups"][c]) {
            // Must stop the test on a short table: indexing a JSON array past its end would add
            // null rows, and the size check after the loop could then agree by accident.
            ASSERT_LT(row, table.size());
            std::string text = line.get<std::string>();
            // A line a spreadsheet would run as a formula comes with a leading apostrophe.
            if (text.starts_with("=") || text.starts_with("-") || text.starts_with("+"))
                text = "'" + text;
            EXPECT_EQ(table[row][0], std::to_string(c + 1));
            EXPECT_EQ(table[row][1], text);
            ++row;
        }
    }
    EXPECT_EQ(row, table.size());
    // The value and amount columns are plain numbers: no grouping, no apostrophe, the sign
    // kept; the amount is what the line brings to the calculation.
    EXPECT_EQ(table[1], nlohmann::json::parse(R"(["1","1,00,000","number","100000","100000"])"));
    // Tax taken out of a total: 100000 - 100000 / 1.18 = 15254.24. The value column holds it as
    // printed, the amount column with a minus, because this line lowers the calculation.
    EXPECT_EQ(table[2], nlohmann::json::parse(
                            R"(["1","'- GST  -18% =  15,254.24","gst","15254.24","-15254.24"])"));
    // The IGST line repeats the tax already counted in the row above. Its amount is empty, so that
    // summing the column does not take the tax off twice.
    EXPECT_EQ(table[3],
              nlohmann::json::parse(R"(["1","IGST  18%  =  15,254.24","igst","15254.24",""])"));
    // Rows 1 to 4 are the first calculation, rows 5 and 6 are "5" and "- 7", so row 7 is the
    // second result, 5 - 7 = -2.
    EXPECT_EQ(table[7], nlohmann::json::parse(R"(["2","'= -2","result","-2",""])"));
}

// In a spreadsheet the amounts of a calculation that adds and subtracts sum to its result: the
// file is read back by Python's csv module and summed per calculation, in exact decimals.
TEST_F(VelmoraCalcExport, CsvAmountsSumToEachResult) {
    const std::vector<std::vector<std::string>> cases = {
        {"1250", "+", "750.5", "+", "99.99", "="},
        {"5000", "-", "1250", "-", "0.75", "="},
        {"-", "500", "+", "1200", "-", "35", "="},
        {"100", "+", "5", "±", "-", "20", "±", "=", "+", "7", "="},
        {"10.25", "+18%", "+", "4", "="},
        {"2360", "-18%"},
        {"--igst", "999.99", "+18%", "-", "100", "=", "-5%"},
        {"1000", "+GST", "18", "=", "-GST", "12", "="},
        {"200", "+", "10", "%"},
        {"120", "MU", "25", "="},
    };
    // Prints each calculation whose amounts do not sum to its result, then how many it checked.
    const std::string sum =
        "import csv, decimal, sys\n"
        "rows = list(csv.DictReader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
        "sums, last = {}, {}\n"
        "for r in rows:\n"
        "    c = r['calculation']\n"
        "    sums[c] = sums.get(c, decimal.Decimal(0)) + decimal.Decimal(r['amount'] or 0)\n"
        "    if r['kind'] == 'result': last[c] = decimal.Decimal(r['value'])\n"
        "for c in sums:\n"
        "    if sums[c] != last[c]: print(c, sums[c], last[c])\n"
        "print('checked', len(sums))\n";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before Python is asked to run it.
    std::ofstream(folder / "sum.py") << sum;
    for (const std::vector<std::string>& keys : cases) {
        // Every case writes the same tape.csv, so from the second case on the export needs --force
        // to replace the file of the case before.
        std::vector<std::string> args = {
            "--locale", "en_IN", "--export", "csv", (folder / "tape.csv").string(), "--force"};
        args.insert(args.end(), keys.begin(), keys.end());
        ProgramRun exported = runCalc(args);
        ASSERT_EQ(exported.status, 0) << exported.err;
        const std::string report = capture("python3 " + (folder / "sum.py").string() + " " +
                                           (folder / "tape.csv").string());
        // A calculation that does not add up prints its line before "checked", and a script that
        // fails prints no such start, so both fail the first test. The second refuses a file
        // without any rows.
        EXPECT_TRUE(report.starts_with("checked ") && report != "checked 0\n")
            << "after " << keys.front() << " " << keys.at(1) << " …: " << report;
    }
}

TEST_F(VelmoraCalcExport, PdfRendersAsPages) {
#ifndef VELMORA_CALC_PDF
    GTEST_SKIP() << "velmora-calc built without the Qt front end";
#else
    if (!underTestIsNative())
        GTEST_SKIP() << "the WebAssembly velmora-calc writes no PDF: Qt draws the pages";
    // With --igst a rate key writes one tax line instead of two halves, which makes that
    // calculation four lines long. Forty rounds of 4 + 3 lines give a tape of 280 lines.
    std::vector<std::string> args = {"--export", "pdf", (folder / "tape.pdf").string(), "--igst"};
    for (int i = 0; i < 40; ++i)
        for (const char* key : {"1000", "+18%", "12.5", "×", "3", "="})
            args.push_back(key);
    ProgramRun run = runCalc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream pdf(folder / "tape.pdf", std::ios::binary);
    // The text is preset to five null characters, so a file that is absent or too short leaves
    // some of them in place and cannot match the PDF signature.
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    // pdftoppm draws every page; the pictures are kept for people to look at.
    const std::filesystem::path shots = std::filesystem::path(velmora::testpaths::screenshots());
    std::filesystem::create_directories(shots);
    const std::string prefix = (shots / "velmora-calc-tape").string();
    ASSERT_EQ(std::system(
                  ("pdftoppm -r 60 -png " + (folder / "tape.pdf").string() + " " + prefix).c_str()),
              0);
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        if (entry.path().filename().string().starts_with("velmora-calc-tape-"))
            ++pages;
    // 80 calculations of 4 and 3 lines do not fit on one A4 page.
    EXPECT_GE(pages, 2);
#endif
}

TEST_F(VelmoraCalcExport, AFileThatCannotBeWrittenFailsWithStatusOne) {
    ProgramRun run = runCalc({"--export", "csv", "/nonexistent/folder/tape.csv", "1", "+", "2"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

// An export never overwrites unasked, never writes through a link, and leaves no file of its
// own beside the destination.
TEST_F(VelmoraCalcExport, AnExistingFileOrLinkIsReplacedOnlyWithForceAndNeverWrittenThrough) {
    // Reads a whole file as bytes. A path that cannot be opened gives an empty text, which differs
    // from each content expected below.
    const auto slurp = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::filesystem::path tape = folder / "tape.csv";
    const std::filesystem::path target = folder / "precious.txt";
    const std::filesystem::path link = folder / "link.csv";
    std::ofstream(tape) << "kept\n";
    std::ofstream(target) << "precious\n";
    std::filesystem::create_symlink(target, link);

    // Both names are taken: one by a plain file, the other by a link to a file outside the export.
    // Each must be refused, and the two files are compared afterwards to show that a refusal wrote
    // nothing.
    for (const auto& destination : {tape, link}) {
        SCOPED_TRACE(destination.filename().string());
        ProgramRun refused = runCalc({"--export", "csv", destination.string(), "1", "+", "2"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("exists; --force replaces it"), std::string::npos)
            << refused.err;
    }
    EXPECT_EQ(slurp(tape), "kept\n");
    EXPECT_EQ(slurp(target), "precious\n");

    for (const auto& destination : {tape, link}) {
        ProgramRun forced =
            runCalc({"--export", "csv", destination.string(), "--force", "1", "+", "2"});
        ASSERT_EQ(forced.status, 0) << forced.err;
        // symlink_status looks at the name itself and does not follow a link. It reports a regular
        // file for link.csv if the link has been replaced, whereas status() would have said the
        // same of the link's target.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(destination)));
        EXPECT_TRUE(slurp(destination).starts_with("calculation,line,kind,value"));
    }
    EXPECT_EQ(slurp(target), "precious\n"); // the link was replaced, not followed

    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 3); // tape.csv, precious.txt, link.csv: nothing left over
}

// --force replaces a file or a link, never a pipe, a device or a folder.
TEST_F(VelmoraCalcExport, ForceReplacesOnlyFiles) {
    const std::filesystem::path pipe = folder / "pipe";
    const std::filesystem::path device = folder / "null";
    const std::filesystem::path inside = folder / "inside";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(inside);
    // A character device like /dev/null; making one needs root.
    const bool deviceMade = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    for (const auto& destination : {pipe, device, inside}) {
        // Without root there is no device to test, and this case alone is left out. The pipe and
        // the folder are still checked.
        if (destination == device && !deviceMade)
            continue;
        SCOPED_TRACE(destination.filename().string());
        const auto before = std::filesystem::symlink_status(destination).type();
        ProgramRun run =
            runCalc({"--export", "csv", destination.string(), "--force", "1", "+", "2"});
        // That the program ends at all says something about the pipe: a plain open for writing
        // waits until a reader comes, and there is none. The refusal has to come from looking at
        // the kind of file first.
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << run.err;
        EXPECT_EQ(std::filesystem::symlink_status(destination).type(), before);
    }
}

// On a full disk an export over an existing file fails with the reason and leaves the old file
// whole, with nothing of its own beside it.
TEST_F(VelmoraCalcExport, AFullDiskLeavesTheOldFileWhole) {
    velmora::FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const std::string old = "the old file, which must survive\n";
    std::vector<std::string> formats = {"csv"};
#ifdef VELMORA_CALC_PDF
    if (underTestIsNative())
        formats.push_back("pdf");
#endif
    // The old files are written before the disk is filled, since afterwards there would be no room
    // for them.
    for (const std::string& format : formats)
        std::ofstream(disk.path() / ("t." + format)) << old;
    ASSERT_TRUE(disk.fill());
    for (const std::string& format : formats) {
        SCOPED_TRACE(format);
        const std::filesystem::path destination = disk.path() / ("t." + format);
        std::vector<std::string> args = {"--export", format, destination.string(), "--force"};
        // 200 calculations of three lines each make the new export much longer than the old file,
        // so keeping the old text cannot be a matter of size.
        for (int i = 0; i < 200; ++i)
            for (const char* key : {"1234567", "+", "89", "="})
                args.push_back(key);
        ProgramRun run = runCalc(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
        std::ifstream in(destination, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(disk.path()))
        ++entries;
    EXPECT_EQ(entries, static_cast<int>(formats.size()) + 1); // the old files and the filler
}

// "1 + 2 =" is valid and comes first, yet nothing may reach standard output: the keys are checked
// as a whole before a result is printed. The message is the bare key error, without the program's
// name that the option errors begin with.
TEST(VelmoraCalc, UnknownKeyAppliesNoKeyEvenFromStandardInput) {
    ProgramRun run = runCalc({"--json"}, "1 + 2 = nine");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "unknown key: nine\n");
}

} // namespace
