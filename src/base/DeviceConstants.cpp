/*
 * Classifies the device by its idiom and its window's longer side: a phone of 375 by 667 is small,
 * one of 375 by 668 is not.
 */
#include "base/DeviceConstants.h"

#include <algorithm>

namespace velmora {

DeviceConstants DeviceConstants::from(const DeviceFacts& facts) {
    DeviceConstants c;
    c.screenWidth = facts.windowWidth;
    c.screenHeight = facts.windowHeight;
    c.screenMaxLength = std::max(facts.windowWidth, facts.windowHeight);
    c.isTablet = facts.idiom == DeviceIdiom::Tablet;
    c.isSmallPhone = facts.idiom == DeviceIdiom::Phone && c.screenMaxLength < 668;
    return c;
}

} // namespace velmora
