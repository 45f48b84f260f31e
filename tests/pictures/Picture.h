// The pictures a flight in the simulator core left (scripts/pictures.sh): each read with the
// camera it was taken from, so that a point of the tower's frame can be found in it.
#ifndef PICTURES_PICTURE_H
#define PICTURES_PICTURE_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pictures
{

struct Vec {
    double x = 0, y = 0, z = 0;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    Rgb at(int x, int y) const;
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// PNG bytes as RGB; an empty image when they are no PNG.
Image decodePng(const std::string &bytes);

// A picture and its camera, in the tower's frame (metres, y up): the eye, the unit direction
// it looks in, the local vertical and the simulator's aperture (radians).
struct Shot {
    std::string name;
    double t = 0; // the simulation time of the frame, s
    Vec eye, dir, up;
    double aperture = 0;
    Image image;
    // Where a point of the tower's frame is drawn, pixels from the top left; false when it
    // lies behind the camera.
    bool project(const Vec &p, double &x, double &y) const;
};

// A flight's pictures: the folder that pictures.sh wrote.
struct Flight {
    std::string folder;
    std::vector<Shot> shots;
    std::string error; // why the flight's pictures could not be read
    const Shot *shot(const std::string &name) const;
    // A column of vardon-sim's timeline at the row at or just before t.
    double timeline(const std::string &column, double t) const;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

Flight readFlight(const std::string &folder);

// The share of pixels in the rectangle [x0, x1) x [y0, y1) (clipped to the picture) that
// satisfy what; 0 for an empty rectangle.
double share(const Image &image, int x0, int y0, int x1, int y1,
             const std::function<bool(Rgb)> &what);
// Summed redness (red above the larger of green and blue) over a square of half-size r.
long redness(const Image &image, int cx, int cy, int r);
// Mean brightness (the mean of r, g, b) of the pixels at the projections of points.
double meanBrightness(const Shot &shot, const std::vector<Vec> &points);

inline int brightness(Rgb c)
{
    return (c.r + c.g + c.b) / 3;
}

} // namespace pictures

#define ASSERT_SHOT(flight, name, var)                                                             \
    ASSERT_TRUE((flight).error.empty()) << (flight).error;                                         \
    const pictures::Shot *var = (flight).shot(name);                                               \
    ASSERT_NE(var, nullptr) << "no picture " << (name) << " in " << (flight).folder

#endif
