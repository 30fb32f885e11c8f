#pragma once
// The device classification that sizes differ by. The platform layer reports its facts once
// (the window is portrait and of fixed size); the constants are computed from them once and
// handed to whoever needs them.

namespace velmora {

enum class DeviceIdiom { Phone, Tablet };

// What the platform layer knows: the main window's size in points and the interface idiom.
struct DeviceFacts {
    double windowWidth = 0;
    double windowHeight = 0;
    DeviceIdiom idiom = DeviceIdiom::Phone;
};

struct DeviceConstants {
    double screenWidth = 0;
    double screenHeight = 0;
    double screenMaxLength = 0;
    bool isTablet = false;
    // A phone whose longer side is below 668 points; never a tablet.
    bool isSmallPhone = false;

    static DeviceConstants from(const DeviceFacts& facts);
};

} // namespace velmora
