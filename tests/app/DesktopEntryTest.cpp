/*
 * Tests the desktop entry with its quick actions, the parsing of command-line options, and the
 * choice of renderer and platform. Tables of inputs and expected results feed the parameterized
 * tests. The entry tests build on one another: the quoting of one argument, then the whole text,
 * then the file in a temporary data folder. The option cases include the shortcut types that the
 * entry's Exec lines pass back with --shortcut.
 */
#include "app/DesktopEntry.h"
#include "app/LaunchOptions.h"
#include "app/QuickActions.h"
#include "app/RenderingChoice.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

using namespace velmora;

namespace {

// An empty quoted means the argument is refused, as a newline or a tab is.
struct QuoteCase {
    const char* argument;
    std::optional<std::string> quoted;
    friend void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.argument; }
};

class ExecQuoting : public testing::TestWithParam<QuoteCase> {};

TEST_P(ExecQuoting, QuotesAndEscapesReservedCharacters) {
    EXPECT_EQ(quoteExecArgument(GetParam().argument), GetParam().quoted);
}

// The whole argument is wrapped in double quotes, and a quote, backtick, dollar sign or backslash
// inside gets a backslash in front. A percent sign is doubled instead, since a single one starts a
// field code in Exec: /100%/velmora becomes /100%%/velmora.
INSTANTIATE_TEST_SUITE_P(
    DesktopEntry, ExecQuoting,
    testing::Values(QuoteCase{"/opt/velmora/velmora", R"("/opt/velmora/velmora")"},
                    QuoteCase{"/home/a b/velmora", R"("/home/a b/velmora")"},
                    QuoteCase{R"(/x/"q"/$HOME/`id`)", R"("/x/\"q\"/\$HOME/\`id\`")"},
                    QuoteCase{R"(/x\y)", R"("/x\\y")"},
                    QuoteCase{"/100%/velmora", R"("/100%%/velmora")"},
                    QuoteCase{"/x\n/velmora", std::nullopt},
                    QuoteCase{"/x\t/velmora", std::nullopt}));

TEST(DesktopEntry, ListsBothActionsRunningTheProgramWithTheirType) {
    const auto text = desktopEntryText("/opt/v m/velmora", homeScreenQuickActions());
    ASSERT_TRUE(text);
    const std::string expectedExec = R"(Exec="/opt/v m/velmora")";
    // The newline right after the program tells the main Exec line from those of the actions,
    // which go on with --shortcut.
    EXPECT_NE(text->find(expectedExec + "\n"), std::string::npos) << *text;
    EXPECT_NE(text->find("Actions=GST;bugs;\n"), std::string::npos);
    EXPECT_NE(
        text->find("[Desktop Action GST]\nName=GST Verify\n" + expectedExec + " --shortcut GST\n"),
        std::string::npos)
        << *text;
    EXPECT_NE(text->find("[Desktop Action bugs]\nName=⚠️ Something wrong?\nIcon=help-faq\n" +
                         expectedExec + " --shortcut bugs\n"),
              std::string::npos)
        << *text;
}

TEST(DesktopEntry, BackslashesInTheProgramAreEscapedTwice) {
    // Once for the Exec quoting, once more because Exec is a string value.
    const auto text = desktopEntryText(R"(/a\b/velmora)", homeScreenQuickActions());
    ASSERT_TRUE(text);
    // The one backslash in the path becomes two through quoting and four through string escaping.
    EXPECT_NE(text->find(R"(Exec="/a\\\\b/velmora")"), std::string::npos) << *text;
    // A newline cannot be quoted, so there is no text at all.
    EXPECT_FALSE(desktopEntryText("/a\nb/velmora", homeScreenQuickActions()));
}

// Gives each test its own data folder under the temporary directory, named after the test, and
// removes it afterwards. entry is computed from dataHome and so must be declared after it.
class DesktopEntryFile : public testing::Test {
protected:
    std::filesystem::path dataHome =
        std::filesystem::temp_directory_path() /
        ("velmora-desktop-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path entry =
        dataHome / "applications" / (std::string(desktopId()) + ".desktop");
    void TearDown() override { std::filesystem::remove_all(dataHome); }
    std::string read() const {
        std::ifstream in(entry);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(DesktopEntryFile, IsCreatedAndReplacedWhenTheListChanges) {
    // The folder does not exist yet, so the first write has to create it; the second must replace
    // the text, not add to it.
    ASSERT_TRUE(writeDesktopEntry(dataHome, "old\n"));
    EXPECT_EQ(read(), "old\n");
    ASSERT_TRUE(writeDesktopEntry(dataHome, "new\n"));
    EXPECT_EQ(read(), "new\n");
    // Nothing but the entry is left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& f :
         std::filesystem::directory_iterator(dataHome / "applications"))
        ++files;
    EXPECT_EQ(files, 1);
}

// The entry is looked for in share/applications next to the program's bin folder. Three stages
// follow one another: no such folder, a folder with another entry, and finally the entry named by
// desktopId(), which is the one that counts.
TEST_F(DesktopEntryFile, OnlyAnInstalledEntryBesideTheProgramCountsAsInstalled) {
    const std::filesystem::path program = dataHome / "usr" / "bin" / "velmora";
    std::filesystem::create_directories(program.parent_path());
    std::ofstream(program) << "";
    EXPECT_FALSE(installedWithDesktopEntry(program)); // a build tree
    const std::filesystem::path applications = dataHome / "usr" / "share" / "applications";
    std::filesystem::create_directories(applications);
    std::ofstream(applications / "velmora-other.desktop") << "";
    EXPECT_FALSE(installedWithDesktopEntry(program));
    std::ofstream(applications / (std::string(desktopId()) + ".desktop")) << "";
    EXPECT_TRUE(installedWithDesktopEntry(program));
}

TEST_F(DesktopEntryFile, UnwritableFolderReportsFailure) {
    std::filesystem::create_directories(dataHome);
    // A plain file in the folder's place makes the write fail even for root, whom permission bits
    // would not stop.
    std::ofstream(dataHome / "applications") << "a file where the folder should be";
    EXPECT_FALSE(writeDesktopEntry(dataHome, "text\n"));
}

// tablet is true for tablet, false for phone and empty when no idiom was given.
struct OptionsCase {
    std::vector<std::string> arguments;
    std::optional<std::string> shortcut;
    std::optional<bool> tablet;
    bool error;
    friend void PrintTo(const OptionsCase& c, std::ostream* os) {
        for (const auto& a : c.arguments)
            *os << a << ' ';
    }
};

class Options : public testing::TestWithParam<OptionsCase> {};

TEST_P(Options, AreParsedOrRefused) {
    const auto options = parseLaunchOptions(GetParam().arguments);
    EXPECT_EQ(!options.error.empty(), GetParam().error) << options.error;
    if (!GetParam().error) {
        EXPECT_EQ(options.shortcut, GetParam().shortcut);
        EXPECT_EQ(options.tablet, GetParam().tablet);
    }
}

// Both "--name value" and "--name=value" are read. An unknown shortcut, a 65-character one, an
// unknown idiom and a missing shortcut value are errors. In the -qwindowtitle case --idiom is that
// option's value and so sets no idiom, and -platform without a value is no error here. -platforms
// is one, so Qt's names are matched whole.
INSTANTIATE_TEST_SUITE_P(
    LaunchOptions, Options,
    testing::Values(
        OptionsCase{{}, {}, {}, false}, OptionsCase{{"--shortcut", "GST"}, "GST", {}, false},
        OptionsCase{{"--shortcut=bugs", "--idiom", "tablet"}, "bugs", true, false},
        OptionsCase{{"--idiom=phone"}, {}, false, false},
        OptionsCase{{"--shortcut", "other_type"}, {}, {}, true},
        OptionsCase{{"--shortcut"}, {}, {}, true},
        OptionsCase{{"--shortcut", "GST; rm -rf"}, {}, {}, true},
        OptionsCase{{"--shortcut", std::string(65, 'a')}, {}, {}, true},
        OptionsCase{{"--idiom", "watch"}, {}, {}, true}, OptionsCase{{"--version"}, {}, {}, false},
        OptionsCase{{"--verbose"}, {}, {}, true},
        // Qt's own options, with their values, are Qt's to read.
        OptionsCase{{"-platform", "offscreen", "--idiom", "tablet"}, {}, true, false},
        OptionsCase{{"--platform", "xcb", "-display", ":1", "--shortcut", "GST"}, "GST", {}, false},
        OptionsCase{{"-style=Fusion", "-reverse", "-qwindowtitle", "--idiom"}, {}, {}, false},
        OptionsCase{{"-platform"}, {}, {}, false}, OptionsCase{{"-platforms", "xcb"}, {}, {}, true},
        OptionsCase{{"bogus"}, {}, {}, true}));

TEST(LaunchOptions, HelpAndVersionAreAskedFor) {
    EXPECT_TRUE(parseLaunchOptions({"--version"}).version);
    EXPECT_TRUE(parseLaunchOptions({"--help"}).help);
    EXPECT_FALSE(parseLaunchOptions({"--idiom", "tablet"}).version);
}

// software is what this program picks, drawnInSoftware how the window ends up being drawn. They
// part in the last case, false and true, where the user has already chosen software.
struct RenderingCase {
    RenderingFacts facts;
    bool software; // chosen here
    bool drawnInSoftware;
    friend void PrintTo(const RenderingCase& c, std::ostream* os) {
        *os << c.facts.platform << (c.facts.backendChosen ? " chosen" : "")
            << (c.facts.gpuRenderNode ? " gpu" : "") << (c.facts.softwareGlForced ? " swgl" : "")
            << (c.facts.softwareChosen ? " software chosen" : "");
    }
};

class Rendering : public testing::TestWithParam<RenderingCase> {};

TEST_P(Rendering, SoftwareWhereOpenGLWouldBeASoftwareRasterizer) {
    EXPECT_EQ(preferSoftwareRenderer(GetParam().facts), GetParam().software);
    EXPECT_EQ(windowDrawsInSoftware(GetParam().facts), GetParam().drawnInSoftware);
}

INSTANTIATE_TEST_SUITE_P(
    RenderingChoice, Rendering,
    testing::Values(RenderingCase{{"xcb", false, false, false, false}, true, true},
                    RenderingCase{{"xcb", false, true, false, false}, false, false},
                    RenderingCase{{"xcb", false, true, true, false}, true, true},
                    RenderingCase{{"wayland", false, true, false, false}, false, false},
                    RenderingCase{{"offscreen", false, true, false, false}, true, true},
                    RenderingCase{{"xcb", true, false, false, false}, false, false},
                    // The user's own choice of the software renderer is left to Qt, and counts.
                    RenderingCase{{"xcb", true, true, false, true}, false, true}));

// variable is the value of QT_QPA_PLATFORM, with nullptr for unset; without a -platform option,
// unset and empty both give an empty platform.
struct PlatformCase {
    std::vector<std::string> arguments;
    const char* variable;
    std::string platform;
    friend void PrintTo(const PlatformCase& c, std::ostream* os) {
        for (const std::string& argument : c.arguments)
            *os << argument << ' ';
        *os << "QT_QPA_PLATFORM=" << (c.variable ? c.variable : "(unset)");
    }
};

class RequestedPlatform : public testing::TestWithParam<PlatformCase> {};

TEST_P(RequestedPlatform, IsReadAsQtWillReadIt) {
    EXPECT_EQ(requestedPlatform(GetParam().arguments, GetParam().variable), GetParam().platform);
}

// The option on the command line wins over the variable: -platform offscreen with xcb in the
// variable gives offscreen. A list yields its first name, wayland;xcb giving wayland, and what
// follows a colon is cut off. -platform without a value falls back to the variable.
INSTANTIATE_TEST_SUITE_P(
    RenderingChoice, RequestedPlatform,
    testing::Values(PlatformCase{{}, nullptr, ""}, PlatformCase{{"--idiom", "tablet"}, "", ""},
                    PlatformCase{{}, "offscreen", "offscreen"},
                    PlatformCase{{}, "wayland;xcb", "wayland"},
                    PlatformCase{{}, "offscreen:fontconfig", "offscreen"},
                    PlatformCase{{"-platform", "offscreen"}, "xcb", "offscreen"},
                    PlatformCase{{"--platform", "minimal", "--idiom", "phone"}, nullptr, "minimal"},
                    PlatformCase{{"-platform"}, "xcb", "xcb"}));

} // namespace
