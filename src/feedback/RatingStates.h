#pragma once
// The rating card's states: what the card shows for the rating the stars report.

#include <string>

namespace velmora {

struct RatingState {
    enum class TextBox { Hidden, Shown, ZeroHeight };

    double cardHeight = 0;
    double textHeight = 0;
    std::string buttonTitle;
    bool buttonEnabled = false;
    double buttonOpacity = 1;
    std::string message;
    TextBox textBox = TextBox::Hidden;
    // How far above the bottom of the screen the stars' centre sits.
    double starLift = 0;
};

// The state for rating v (0 to 5; a real value counts by the thresholds 3 and 4), in phone or
// tablet measures.
RatingState ratingStateFor(double v, bool tablet);

// The stars' lift before the card opens, and as the card is skipped: below the screen's edge.
inline constexpr double starLiftBeforeOpening = -100;
inline constexpr double starLiftWhenSkipped = -300;

} // namespace velmora
