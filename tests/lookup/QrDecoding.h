#pragma once
// Reads QR codes back with zbar, as a phone's scanner would: the tests of the QR picture and of
// the QR sheet on screen decode what they drew.

#include <zbar.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::test {

// The raw payload of every QR symbol in an 8-bit grey picture, row by row.
inline std::vector<std::string> decodeQrCodes(const std::uint8_t* pixels, int width, int height) {
    using namespace zbar;
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    // Raw bytes: no guessing of a character set behind the payload.
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    zbar_image_t* picture = zbar_image_create();
    zbar_image_set_format(picture, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(picture, width, height);
    zbar_image_set_data(picture, pixels, static_cast<unsigned long>(width) * height, nullptr);
    zbar_scan_image(scanner, picture);
    std::vector<std::string> found;
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(picture); symbol;
         symbol = zbar_symbol_next(symbol))
        found.emplace_back(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
    zbar_image_destroy(picture);
    zbar_image_scanner_destroy(scanner);
    return found;
}

} // namespace velmora::test
