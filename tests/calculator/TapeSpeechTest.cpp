// Tape lines as a screen reader says them: every kind of line the keys write, in words.
#include "calculator/TapeSpeech.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Case {
    const char* line;
    const char* spoken;
};

class TapeSpeechTest : public testing::TestWithParam<Case> {};

TEST_P(TapeSpeechTest, SaysTheLineInWords) {
    EXPECT_EQ(spokenTapeLine(GetParam().line), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfLine, TapeSpeechTest,
    testing::Values(
        // A result, with the spaces the tape adds after it.
        Case{"= 145.14  ", "result 145.14"}, Case{"= 1,23,456.5", "result 1,23,456.5"},
        Case{"123", "123"}, Case{"-5", "-5"},
        // Operator lines.
        Case{"+ 7", "plus 7"}, Case{"- 7", "minus 7"}, Case{"× 2", "times 2"},
        Case{"÷ 4", "divided by 4"}, Case{"* 2", "times 2"}, Case{"/ 4", "divided by 4"},
        // GST steps and their halves; a rate's ".0" is not said, other decimals are.
        Case{"+ GST  +18% =  22.14", "plus GST 18 percent, 22.14"},
        Case{"- GST  -5% =  1.19", "minus GST 5 percent, 1.19"},
        Case{"CGST  9.0%  =  11.07", "CGST 9 percent, 11.07"},
        Case{"SGST  1.5%  =  0.45", "SGST 1.5 percent, 0.45"},
        Case{"IGST  18.0%  =  22.14", "IGST 18 percent, 22.14"}, Case{"+ GST 18", "plus GST 18"},
        // Percent and mark-up steps.
        Case{"+ 10 %  = 12", "plus 10 percent, 12"}, Case{"50 %  = 0.5", "50 percent, 0.5"},
        Case{"+ MU 25 %  = 33.33", "plus mark up 25 percent, 33.33"},
        // Failures read as they are.
        Case{"= Error", "result Error"}, Case{"", ""}));

} // namespace
} // namespace velmora
