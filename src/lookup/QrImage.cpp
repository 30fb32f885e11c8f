#include "lookup/QrImage.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

// The white border the standard asks for around the symbol, in modules.
constexpr int kQuietZoneModules = 4;
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kWhite = 255;

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::optional<GrayImage> qrImage(std::string_view text) {
    if (text.empty() || !isAscii(text))
        return std::nullopt;
    // encodeData (not encodeString) keeps the payload in byte mode exactly as given.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()),
                          reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        return std::nullopt;

    const int modules = code->width;
    const int withQuietZone = modules + 2 * kQuietZoneModules;
    // Whole pixels per module keep every edge sharp; what is left over pads the border evenly.
    const int scale = std::max(1, kQrImageSide / withQuietZone);
    if (withQuietZone * scale > kQrImageSide)
        return std::nullopt;
    const int offset = (kQrImageSide - modules * scale) / 2;

    GrayImage image;
    image.width = kQrImageSide;
    image.height = kQrImageSide;
    image.pixels.assign(static_cast<std::size_t>(kQrImageSide) * kQrImageSide, kWhite);
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            // Bit 0 of each module byte says whether the module is dark.
            if ((code->data[row * modules + column] & 1) == 0)
                continue;
            for (int y = 0; y < scale; ++y) {
                auto* line = image.pixels.data() +
                             static_cast<std::size_t>(offset + row * scale + y) * kQrImageSide;
                std::fill_n(line + offset + column * scale, scale, kBlack);
            }
        }
    }
    return image;
}

} // namespace velmora
