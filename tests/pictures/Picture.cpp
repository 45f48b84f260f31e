/*
 * Loads the folder a flight left and measures its pictures. readFlight takes one camera from each
 * valid line of cameras.txt, decodes the PNG of the same name into that shot, then splits
 * timeline.csv into columns and rows. Shot::project links the tower's frame to pixels:
 * meanBrightness samples through it, while share and redness take pixel positions directly.
 * Failures come back as an error text or an empty image, so Flight::error has to be checked before
 * the shots are used.
 */
#include "Picture.h"

#include "TestFolder.h"

#include <png.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace pictures
{

namespace
{

Vec minus(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec cross(Vec a, Vec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec unit(Vec a)
{
    const double l = std::sqrt(dot(a, a));
    // A zero vector comes back unchanged instead of being divided by zero.
    return l > 0 ? Vec{a.x / l, a.y / l, a.z / l} : a;
}

std::vector<std::string> split(const std::string &line, char by)
{
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(line);
    // An empty field in the middle is kept but one after the last separator is not: "a,,b" gives
    // three parts, "a," gives one.
    while (std::getline(in, part, by)) {
        out.push_back(part);
    }
    return out;
}

// One line of cameras.txt: NAME t T eye X Y Z dir X Y Z up X Y Z aperture A size W H.
bool readCamera(const std::string &line, Shot &shot)
{
    std::istringstream in(line);
    std::string t, eye, dir, up, aperture, size;
    int w = 0, h = 0;
    in >> shot.name >> t >> shot.t >> eye >> shot.eye.x >> shot.eye.y >> shot.eye.z >> dir >>
        shot.dir.x >> shot.dir.y >> shot.dir.z >> up >> shot.up.x >> shot.up.y >> shot.up.z >>
        aperture >> shot.aperture >> size >> w >> h;
    // A missing or non-numeric field sets fail. The width and height only have to parse, since the
    // image takes its size from the PNG.
    return !in.fail() && eye == "eye" && dir == "dir" && up == "up" && aperture == "aperture";
}

} // namespace

Rgb Image::at(int x, int y) const
{
    if (!inside(x, y)) {
        // Black outside the picture lets redness run its square over an edge without reading past
        // the buffer.
        return {};
    }
    const std::size_t o = 3 * (static_cast<std::size_t>(y) * width + x);
    return {rgb[o], rgb[o + 1], rgb[o + 2]};
}

Image decodePng(const std::string &bytes)
{
    Image image;
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        return image;
    }
    img.format = PNG_FORMAT_RGB;
    image.rgb.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, image.rgb.data(), 0, nullptr)) {
        // The buffer has already been sized here, so a fresh image is returned to keep a failed
        // decode empty, with width 0.
        return {};
    }
    image.width = static_cast<int>(img.width);
    image.height = static_cast<int>(img.height);
    return image;
}

bool Shot::project(const Vec &p, double &x, double &y) const
{
    const Vec d = unit(dir);
    // Taking out the part of up that lies along the view direction leaves the picture's own
    // vertical, at right angles to d even when the camera is tilted.
    const Vec u = unit(minus(up, {d.x * dot(up, d), d.y * dot(up, d), d.z * dot(up, d)}));
    // The tower's frame is left-handed: right is up x direction.
    const Vec right = cross(u, d);
    const Vec q = minus(p, eye);
    const double depth = dot(q, d);
    // Dividing by a depth of zero or less would fail or mirror the point into view. A true result
    // may still lie outside the picture.
    if (depth <= 0) {
        return false;
    }
    // The OpenGL client's focal length (scripts/pictures/shots.lua says why), pixels.
    const double f = image.height / (4 * std::tan(aperture / 2));
    // With f = 400, a point 10 m ahead and 1 m to the right lands 40 pixels right of the centre.
    // The y term is subtracted because rows count downwards.
    x = image.width / 2.0 + dot(q, right) / depth * f;
    y = image.height / 2.0 - dot(q, u) / depth * f;
    return true;
}

const Shot *Flight::shot(const std::string &name) const
{
    for (const Shot &s : shots) {
        if (s.name == name) {
            // The pointer leads into the flight's own vector, so it is valid only while the flight
            // lives and its shots are not changed.
            return &s;
        }
    }
    return nullptr;
}

double Flight::timeline(const std::string &column, double t) const
{
    std::size_t c = 0, tc = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        c = columns[i] == column ? i : c;
        tc = columns[i] == "t" ? i : tc;
    }
    double value = std::nan("");
    for (const std::vector<std::string> &row : rows) {
        // The scan stops at the first row later than t, so rows must be in ascending time. With
        // rows at 0, 0.5 and 1, t = 0.7 gives the one at 0.5; the small slack absorbs rounding in
        // the printed times.
        if (row.size() <= c || row.size() <= tc || std::atof(row[tc].c_str()) > t + 1e-6) {
            break;
        }
        // An empty cell gives NaN instead of keeping the earlier value, so callers can tell that
        // there was no value at that time.
        value = row[c].empty() ? std::nan("") : std::atof(row[c].c_str());
    }
    return value;
}

Flight readFlight(const std::string &folder)
{
    Flight flight;
    flight.folder = folder;
    const std::string cameras = test_support::readBytes(folder + "/cameras.txt");
    if (cameras.empty()) {
        flight.error = "no " + folder + "/cameras.txt: the flight made no pictures (see its " +
                       "Orbiter.log and core.err there)";
        return flight;
    }
    for (const std::string &line : split(cameras, '\n')) {
        Shot shot;
        if (!readCamera(line, shot)) {
            continue;
        }
        shot.image = decodePng(test_support::readBytes(folder + "/" + shot.name + ".png"));
        if (shot.image.width == 0) {
            // The shot is still added with its empty image, and a later unreadable picture
            // replaces this message.
            flight.error = "the picture " + folder + "/" + shot.name + ".png cannot be read";
        }
        flight.shots.push_back(std::move(shot));
    }
    const std::vector<std::string> lines =
        split(test_support::readBytes(folder + "/timeline.csv"), '\n');
    if (!lines.empty()) {
        flight.columns = split(lines.front(), ',');
        for (std::size_t i = 1; i < lines.size(); ++i) {
            flight.rows.push_back(split(lines[i], ','));
        }
    }
    return flight;
}

double share(const Image &image, int x0, int y0, int x1, int y1,
             const std::function<bool(Rgb)> &what)
{
    long all = 0, hit = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
            ++all;
            hit += what(image.at(x, y)) ? 1 : 0;
        }
    }
    return all ? static_cast<double>(hit) / all : 0;
}

long redness(const Image &image, int cx, int cy, int r)
{
    long sum = 0;
    for (int y = cy - r; y <= cy + r; ++y) {
        for (int x = cx - r; x <= cx + r; ++x) {
            const Rgb c = image.at(x, y);
            // A pixel of (200, 80, 50) adds 120 and a grey one nothing. The floor at 0 keeps green
            // or blue pixels from cancelling red ones.
            sum += std::max(0, c.r - std::max(c.g, c.b));
        }
    }
    return sum;
}

double meanBrightness(const Shot &shot, const std::vector<Vec> &points)
{
    double sum = 0;
    int n = 0;
    for (const Vec &p : points) {
        double x = 0, y = 0;
        if (shot.project(p, x, y) && shot.image.inside(static_cast<int>(x), static_cast<int>(y))) {
            sum += brightness(shot.image.at(static_cast<int>(x), static_cast<int>(y)));
            ++n;
        }
    }
    // Points behind the camera or outside the picture are left out of the mean. If none remain the
    // result is 0, the same as for black pixels.
    return n ? sum / n : 0;
}

} // namespace pictures
