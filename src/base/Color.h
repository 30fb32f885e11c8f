#pragma once

namespace velmora {

// A colour as the screens use it: red, green, blue and alpha, each from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // The platform's plain gray: 50 % white, opaque.
    static constexpr Color gray() { return {0.5, 0.5, 0.5, 1}; }

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace velmora
