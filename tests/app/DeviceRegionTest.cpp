/*
 * Pins how the region is cut from a locale name: the part after the underscore, without encoding
 * or modifier, and empty when there is none.
 */
#include "app/DeviceRegion.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(DeviceRegion, ReadsTheRegionOfALocaleName) {
    EXPECT_EQ(regionOfLocale("en_IN"), "IN");
    EXPECT_EQ(regionOfLocale("hi_IN.UTF-8"), "IN");
    EXPECT_EQ(regionOfLocale("de_DE@euro"), "DE");
    EXPECT_EQ(regionOfLocale("de"), "");
    EXPECT_EQ(regionOfLocale("C"), "");
    EXPECT_EQ(regionOfLocale("POSIX"), "");
    EXPECT_EQ(regionOfLocale("C.UTF-8"), "");
}

} // namespace
