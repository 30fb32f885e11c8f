#pragma once

#include "base/PlatformUi.h"

#include <optional>
#include <string_view>

namespace velmora {

// The side of a QR picture in pixels.
inline constexpr int kQrImageSide = 200;

// `text` as a QR code (byte mode, the text unchanged, error correction level M) drawn 200 × 200:
// black modules of whole pixels on white, a quiet zone of four modules, centred. Nothing when the
// text is empty or holds a character outside ASCII.
std::optional<GrayImage> qrImage(std::string_view text);

} // namespace velmora
