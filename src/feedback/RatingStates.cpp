/*
 * Turns a rating into everything the card shows, with no state kept between calls. One flag
 * settles the three sizes first, then one of three branches picks the texts, the button and the
 * text box, so sizes and text box must stay in step when a threshold moves.
 */
#include "feedback/RatingStates.h"
#include "base/Translatable.h"

namespace velmora {

RatingState ratingStateFor(double v, bool tablet) {
    RatingState state;
    // A low or middling rating asks for words; the card grows to hold the text box.
    const bool asksForWords = v > 0 && v <= 3;
    state.cardHeight = asksForWords ? (tablet ? 560 : 470) : (tablet ? 450 : 350);
    state.textHeight = asksForWords ? (tablet ? 150 : 120) : 0;
    state.starLift = asksForWords ? (tablet ? 380 : 320) : (tablet ? 250 : 180);
    // Written as a negation so that a NaN rating also counts as no rating; `v <= 0` would let it
    // through to the review branch.
    if (!(v > 0)) {
        state.buttonTitle = VELMORA_TEXT("Feedback", "Submit");
        state.buttonEnabled = false;
        state.buttonOpacity = 0.5;
        state.message =
            VELMORA_TEXT("Feedback", "Rate our service to help us do everything better!");
        state.textBox = RatingState::TextBox::Hidden;
    } else if (asksForWords) {
        state.buttonTitle = VELMORA_TEXT("Feedback", "Feedback");
        state.buttonEnabled = true;
        state.message =
            v < 3 ? VELMORA_TEXT("Feedback", "Oh! Too bad! Why don’t you giive us\nsome feedback?")
                  : VELMORA_TEXT("Feedback", "Umm! looks like we are doing just okay! why\ndon’t "
                                             "you give us your feedback?");
        state.textBox = RatingState::TextBox::Shown;
    } else {
        state.buttonTitle = VELMORA_TEXT("Feedback", "Submit Review");
        state.buttonEnabled = true;
        state.message = VELMORA_TEXT("Feedback", "Yay! we are always trying to do our best!");
        // A rating of 3.5 keeps the box with the textHeight of 0 set above, so FeedbackVC still
        // reports it visible; from 4 on it is hidden.
        state.textBox = v < 4 ? RatingState::TextBox::ZeroHeight : RatingState::TextBox::Hidden;
    }
    return state;
}

} // namespace velmora
