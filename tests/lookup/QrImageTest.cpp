#include "lookup/QrImage.h"

#include "QrDecoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using velmora::GrayImage;
using velmora::qrImage;

namespace {

std::vector<std::string> decodeAll(const GrayImage& image) {
    return velmora::test::decodeQrCodes(image.pixels.data(), image.width, image.height);
}

bool dark(const GrayImage& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * image.width + x] == 0;
}

// The symbol's geometry as measured on the picture: where its top-left corner is, how many
// pixels a module takes (the finder pattern is seven modules wide) and how many modules a side.
struct Geometry {
    int left = -1, top = -1, scale = 0, modules = 0;
};

Geometry measure(const GrayImage& image) {
    Geometry g;
    for (int y = 0; y < image.height && g.top < 0; ++y)
        for (int x = 0; x < image.width; ++x)
            if (dark(image, x, y)) {
                g.left = x;
                g.top = y;
                break;
            }
    if (g.top < 0)
        return g;
    int run = 0;
    while (dark(image, g.left + run, g.top))
        ++run;
    g.scale = run / 7;
    int right = image.width - 1;
    while (!dark(image, right, g.top))
        --right;
    g.modules = (right - g.left + 1) / g.scale;
    return g;
}

bool module(const GrayImage& image, const Geometry& g, int row, int column) {
    return dark(image, g.left + column * g.scale + g.scale / 2,
                g.top + row * g.scale + g.scale / 2);
}

// The error-correction level from the format information beside the top-left finder:
// 0 = M, 1 = L, 2 = H, 3 = Q, after removing the standard's fixed mask 101010000010010.
int errorCorrectionBits(const GrayImage& image, const Geometry& g) {
    const std::pair<int, int> positions[] = {{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4},
                                             {8, 5}, {8, 7}, {8, 8}, {7, 8}, {5, 8},
                                             {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}};
    int bits = 0;
    for (auto [row, column] : positions)
        bits = (bits << 1) | (module(image, g, row, column) ? 1 : 0);
    bits ^= 0b101010000010010;
    return bits >> 13;
}

struct QrRow {
    const char* name;
    std::string text;
    // Byte mode at level M decides the version, and so the modules a side.
    int modules;
};

void PrintTo(const QrRow& row, std::ostream* out) {
    *out << row.name;
}

class QrImageDecodes : public testing::TestWithParam<QrRow> {};

TEST_P(QrImageDecodes, BackToTheExactTextAsByteModeAtLevelM) {
    const auto& row = GetParam();
    auto image = qrImage(row.text);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 200);
    EXPECT_EQ(image->height, 200);
    ASSERT_EQ(image->pixels.size(), 200u * 200u);
    EXPECT_EQ(decodeAll(*image), std::vector<std::string>{row.text});

    // Crisp: nothing but black and white, and every module a whole square of pixels.
    EXPECT_TRUE(std::all_of(image->pixels.begin(), image->pixels.end(),
                            [](auto p) { return p == 0 || p == 255; }));
    auto g = measure(*image);
    ASSERT_GT(g.scale, 0);
    EXPECT_EQ(g.modules, row.modules);
    EXPECT_EQ(errorCorrectionBits(*image, g), 0) << "level M";
    // A quiet zone of at least four modules on every side, and the symbol centred.
    int symbol = g.modules * g.scale;
    EXPECT_GE(g.left, 4 * g.scale);
    EXPECT_GE(g.top, 4 * g.scale);
    EXPECT_LE(std::abs((200 - g.left - symbol) - g.left), 1);
    EXPECT_EQ(g.left, g.top);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QrImageDecodes,
    testing::Values(
        // 15 bytes need version 2 in byte mode; alphanumeric mode would fit version 1.
        QrRow{"Gstin", "27AAPFU0939F1ZV", 25}, QrRow{"LowerCase", "27aapfu0939f1zv", 25},
        QrRow{"OneCharacter", "7", 21}, QrRow{"Punctuation", " 27AAPFU0939F1ZV\t%&?=", 25},
        // The longest text of the field and more: the picture stays 200 pixels a side.
        QrRow{"Long", std::string(120, 'G'), 45}),
    [](const auto& info) { return info.param.name; });

TEST(QrImage, RefusesTextItCannotEncodeAsAscii) {
    const std::string rows[] = {"", "27AAPFU0939F1Z\xC3\x89",
                                "\xE0\xA5\xA8"
                                "7AAPFU0939F1ZV",
                                "27AAPFU0939F1ZV\xF0\x9F\x98\x80"};
    for (const auto& text : rows)
        EXPECT_FALSE(qrImage(text)) << text;
}

} // namespace
