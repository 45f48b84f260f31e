// An RGB picture, 8 bits per channel, rows top to bottom.
#ifndef MESHGEN_RENDER_IMAGE_H
#define MESHGEN_RENDER_IMAGE_H

#include <cstdint>
#include <string>
#include <vector>

namespace towerrender
{

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb; // width * height * 3
};

// The picture as a PNG file's bytes (8-bit RGB).
std::vector<std::uint8_t> encodePng(const Image &image);
bool writePng(const std::string &path, const Image &image);

} // namespace towerrender

#endif
