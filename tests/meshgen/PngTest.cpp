// Pictures written by the drawing library read back with libpng, pixel for pixel.
#include "Image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <random>
#include <vector>

namespace
{

using towerrender::Image;

// On failure this returns an empty vector and leaves w and h as the caller set them.
std::vector<std::uint8_t> decodePng(const std::vector<std::uint8_t> &bytes, int &w, int &h)
{
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size()))
        return {};
    // The format is set once the header has been read, since PNG_IMAGE_SIZE works from both the
    // size found there and the format: three bytes per pixel here.
    img.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(img));
    // A row stride of 0 means tightly packed rows, the layout image.rgb is compared in.
    if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr))
        return {};
    w = static_cast<int>(img.width);
    h = static_cast<int>(img.height);
    return pixels;
}

struct PictureCase {
    const char *what;
    int width, height;
    bool noise; // random pixels defeat every match; otherwise bands that repeat
};

TEST(Png, PicturesReadBackPixelForPixel)
{
    const PictureCase cases[] = {
        {"one pixel", 1, 1, false}, {"one column", 1, 300, false}, {"bands", 640, 480, false},
        {"noise", 97, 61, true},    {"wide noise", 1500, 3, true},
    };
    std::mt19937 random(7);
    for (const PictureCase &c : cases) {
        SCOPED_TRACE(c.what);
        Image image;
        image.width = c.width;
        image.height = c.height;
        image.rgb.resize(static_cast<std::size_t>(c.width) * c.height * 3);
        // The cast wraps the sum into a byte. In the 640 x 480 picture the last index, 921599,
        // gives 116 * 37 + 2 = 4294, stored as 198.
        for (std::size_t i = 0; i < image.rgb.size(); ++i)
            image.rgb[i] = static_cast<std::uint8_t>(c.noise ? random() : (i / 7919) * 37 + i % 3);
        int w = 0, h = 0;
        std::vector<std::uint8_t> back = decodePng(towerrender::encodePng(image), w, h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_TRUE(back == image.rgb);
    }
}

} // namespace
