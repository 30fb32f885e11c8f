// A locale name from the environment that ICU cannot take leaves ICU's default without a name;
// the programs settle it to English, and say so, before anything is formatted.

#include "base/DefaultLocale.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <string>
#include <vector>

using namespace velmora;

TEST(DefaultLocale, ALocaleICUCannotTakeBecomesEnglishWithOneLine) {
    const icu::Locale before = icu::Locale::getDefault();
    std::vector<std::string> console;
    const ConsoleSink sink = [&console](const std::string& line) { console.push_back(line); };
    UErrorCode status = U_ZERO_ERROR;

    // What LANG with a language part of 61 characters leaves: ICU reads it the same way.
    uloc_setDefault((std::string(61, 'x') + "_IN").c_str(), &status);
    ASSERT_TRUE(icu::Locale::getDefault().isBogus() ||
                icu::Locale::getDefault().getBaseName() == nullptr);
    settleDefaultLocale(sink);
    EXPECT_FALSE(icu::Locale::getDefault().isBogus());
    ASSERT_NE(icu::Locale::getDefault().getBaseName(), nullptr);
    EXPECT_EQ(std::string(icu::Locale::getDefault().getBaseName()), "en");
    ASSERT_EQ(console.size(), 1u);
    EXPECT_NE(console[0].find("locale"), std::string::npos) << console[0];

    // A locale ICU takes is kept, without a word.
    icu::Locale::setDefault(icu::Locale("hi_IN"), status);
    settleDefaultLocale(sink);
    EXPECT_EQ(std::string(icu::Locale::getDefault().getBaseName()), "hi_IN");
    EXPECT_EQ(console.size(), 1u);
    icu::Locale::setDefault(before, status);
}
