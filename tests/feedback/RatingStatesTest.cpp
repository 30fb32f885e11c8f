/*
 * Checks the table that decides how the rating card looks for a star value on a phone or a tablet.
 * The rating picks the button, the message and whether the text box shows, while the device kind
 * changes only the measurements. Rows sit on and just beside the limits, because that is where a
 * changed comparison would show.
 */
#include "feedback/RatingStates.h"

#include <gtest/gtest.h>

#include <cmath>

using velmora::RatingState;
using velmora::ratingStateFor;
using TextBox = RatingState::TextBox;

namespace {

// Messages are compared exactly, so spelling, curly apostrophes and line breaks here have to match
// the code character for character.
const char* const askLow = "Oh! Too bad! Why don’t you giive us\nsome feedback?";
const char* const askOkay = "Umm! looks like we are doing just okay! why\ndon’t you give us your "
                            "feedback?";
const char* const thanks = "Yay! we are always trying to do our best!";
const char* const invite = "Rate our service to help us do everything better!";

} // namespace

TEST(RatingStates, FollowTheRatingOnPhoneAndTablet) {
    struct Row {
        double v;
        bool tablet;
        double card, text, lift;
        const char* title;
        bool enabled;
        double opacity;
        const char* message;
        TextBox textBox;
    };
    // The low message covers 0.5 to 2.99 and the okay message starts at exactly 3. At 3.5 the
    // thanks appear with a text box of zero height, and from 4 the box is hidden. A negative
    // rating and NaN look the same as no rating; NaN needs its own row because every ordered
    // comparison with it is false.
    const Row rows[] = {
        {0, false, 350, 0, 180, "Submit", false, 0.5, invite, TextBox::Hidden},
        {0, true, 450, 0, 250, "Submit", false, 0.5, invite, TextBox::Hidden},
        {0.5, false, 470, 120, 320, "Feedback", true, 1, askLow, TextBox::Shown},
        {2, false, 470, 120, 320, "Feedback", true, 1, askLow, TextBox::Shown},
        {2.5, true, 560, 150, 380, "Feedback", true, 1, askLow, TextBox::Shown},
        {2.99, false, 470, 120, 320, "Feedback", true, 1, askLow, TextBox::Shown},
        {3, false, 470, 120, 320, "Feedback", true, 1, askOkay, TextBox::Shown},
        {3, true, 560, 150, 380, "Feedback", true, 1, askOkay, TextBox::Shown},
        {3.5, false, 350, 0, 180, "Submit Review", true, 1, thanks, TextBox::ZeroHeight},
        {4, false, 350, 0, 180, "Submit Review", true, 1, thanks, TextBox::Hidden},
        {5, true, 450, 0, 250, "Submit Review", true, 1, thanks, TextBox::Hidden},
        {-1, false, 350, 0, 180, "Submit", false, 0.5, invite, TextBox::Hidden},
        {std::nan(""), false, 350, 0, 180, "Submit", false, 0.5, invite, TextBox::Hidden},
    };
    for (const auto& row : rows) {
        // Adds the rating and device kind to each failure below, since the checks themselves don't
        // tell which row they belong to.
        SCOPED_TRACE(testing::Message() << "v=" << row.v << (row.tablet ? " tablet" : " phone"));
        const RatingState state = ratingStateFor(row.v, row.tablet);
        EXPECT_EQ(state.cardHeight, row.card);
        EXPECT_EQ(state.textHeight, row.text);
        EXPECT_EQ(state.starLift, row.lift);
        EXPECT_EQ(state.buttonTitle, row.title);
        EXPECT_EQ(state.buttonEnabled, row.enabled);
        EXPECT_EQ(state.buttonOpacity, row.opacity);
        EXPECT_EQ(state.message, row.message);
        EXPECT_EQ(state.textBox, row.textBox);
    }
}
