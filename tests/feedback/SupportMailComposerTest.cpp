#include "feedback/SupportMailComposer.h"

#include "base/ManualQueue.h"
#include "feedback/SupportMail.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using velmora::ManualQueue;
using velmora::RecordingPlatformUi;
using velmora::RecordingUsageReporter;
using velmora::SupportMail;
using velmora::SupportMailComposer;

namespace {

// The mail program's side of a run: whether one exists and whether it takes the mail.
struct MailProgram {
    const char* name;
    bool exists;
    bool takesTheMail;
};

// GoogleTest finds this through the type's namespace and prints the name where it would otherwise
// dump the struct's bytes.
void PrintTo(const MailProgram& program, std::ostream* out) {
    *out << program.name;
}

// The row without a mail program would still accept a mail, so its failure can come only from the
// check that a program exists.
const MailProgram programs[] = {
    {"takes the mail", true, true},
    {"no mail program", false, true},
    {"refuses the mail", true, false},
};

class SupportMailComposerTest : public testing::TestWithParam<MailProgram> {
protected:
    SupportMail mail{
        "support@velmora.invalid",
        "Feedback for Velmora iOS",
        {"2.5", [] { return "iPhone14,2"; }, [] { return "16.5"; }, [] { return "U-1"; }, {}}};
    RecordingPlatformUi platform;
    ManualQueue queue;
    RecordingUsageReporter reporter;
    // Declared last because it is built from the members above, which have to be constructed
    // first.
    SupportMailComposer composer{mail, platform, queue, reporter};

    void SetUp() override {
        // The composer already exists at this point, so these answers count only because it asks
        // the platform when a mail is composed.
        platform.canSendMailAnswer = GetParam().exists;
        platform.openExternalOutcome = GetParam().takesTheMail;
    }
    bool handedOver() const { return GetParam().exists && GetParam().takesTheMail; }
};

} // namespace

TEST_P(SupportMailComposerTest, SupportMailWithoutTextOrTheSetUpAlert) {
    composer.composeSupportMail("CalculatorVC");
    // Lets work waiting on the manual queue run before the results are checked.
    queue.advance(1);
    if (handedOver()) {
        ASSERT_EQ(platform.opened.size(), 1u);
        EXPECT_EQ(platform.opened[0], mail.mailtoAddress(""));
        EXPECT_TRUE(platform.alerts.empty());
    } else {
        ASSERT_EQ(platform.alerts.size(), 1u);
        EXPECT_EQ(platform.alerts[0].title, "Alert");
        EXPECT_EQ(platform.alerts[0].message, "Mail not setup, please set and try again.");
        EXPECT_EQ(platform.alerts[0].presenter, "CalculatorVC");
    }
    // The menu and quick-action forms log nothing of their own.
    EXPECT_TRUE(reporter.events.empty());
}

TEST_P(SupportMailComposerTest, FeedbackMailCarriesTheTextOrShowsTheMailError) {
    // Counts calls of the completion callback, which must run once after a successful hand-over
    // and not at all after a failure.
    int sent = 0;
    composer.composeFeedbackMail("Too many taps for 18%", "FeedbackVC", [&] { ++sent; });
    queue.advance(1);
    if (handedOver()) {
        ASSERT_EQ(platform.opened.size(), 1u);
        EXPECT_EQ(platform.opened[0], mail.mailtoAddress("Too many taps for 18%"));
        // The longer search text begins with "&body=" too, so in an address with a body, equal
        // positions mean that the typed text comes first, its percent sign written as %25,
        // followed by an empty line and the facts.
        EXPECT_EQ(platform.opened[0].find("&body=Too%20many%20taps%20for%2018%25%0D%0A%0D%0AApp"),
                  platform.opened[0].find("&body="));
        EXPECT_EQ(reporter.events, std::vector<std::string>{"open_feedback_mail_from_popup"});
        EXPECT_EQ(sent, 1);
        EXPECT_TRUE(platform.alerts.empty());
    } else {
        ASSERT_EQ(platform.alerts.size(), 1u);
        EXPECT_EQ(platform.alerts[0].title, "Mail Error");
        EXPECT_EQ(platform.alerts[0].message, "No mail program is set up on this computer.");
        EXPECT_EQ(platform.alerts[0].presenter, "FeedbackVC");
        EXPECT_EQ(reporter.events, std::vector<std::string>{"not_mail_configure"});
        EXPECT_EQ(sent, 0);
    }
}

TEST_P(SupportMailComposerTest, NothingIsHandedOverWithoutAMailProgram) {
    composer.composeSupportMail("LeftmenuVC");
    // The queue isn't advanced here, so the hand-over has to happen inside the call itself. A
    // refused mail still counts as opened, because the platform was asked.
    EXPECT_EQ(platform.opened.empty(), !GetParam().exists);
}

INSTANTIATE_TEST_SUITE_P(MailPrograms, SupportMailComposerTest, testing::ValuesIn(programs),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "no mail program" becomes no_mail_program.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });
