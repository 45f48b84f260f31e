// A small software rasteriser: perspective projection, near-plane clipping, a depth buffer,
// and two-by-two supersampling for smooth edges.
#include "Render.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace towerrender
{

namespace
{

constexpr double kPi = 3.14159265358979323846;
constexpr double kNear = 0.5;   // metres in front of the eye
constexpr int kSupersample = 2; // samples per pixel along each axis
// The two add up to 1, so by day a face square to the light shows its full colour and one edge-on
// to it keeps 0.35.
constexpr float kAmbient = 0.35f, kDiffuse = 0.65f;
const Vec3 kToLight = towermesh::unitOf({0.45, 0.8, -0.4});
constexpr Rgb kSkyTop = {0.45f, 0.62f, 0.85f}, kSkyHorizon = {0.80f, 0.86f, 0.93f};
// At night: a dark sky, starlight and the glow of the sky for light.
constexpr Rgb kNightTop = {0.01f, 0.015f, 0.04f}, kNightHorizon = {0.05f, 0.06f, 0.10f};
constexpr float kNightAmbient = 0.10f, kNightDiffuse = 0.10f;
// How a lamp's light falls off: to half at this fraction of its range.
constexpr double kLampHalfAt = 0.35;

// The three directions are unit vectors square to each other; focal, cx and cy are in samples, not
// in final pixels.
struct CameraFrame {
    Vec3 eye, right, up, forward;
    double focal, cx, cy;
};

CameraFrame makeFrame(const Camera &c, int width, int height)
{
    CameraFrame f;
    f.eye = c.eye;
    f.forward = towermesh::unitOf(c.target - c.eye);
    // In left-handed coordinates up cross forward points right: (0,1,0) and (0,0,1) give (1,0,0).
    // The camera's up must not be parallel to the view, or right becomes zero and the picture
    // collapses.
    f.right = towermesh::unitOf(towermesh::cross(c.up, f.forward));
    f.up = towermesh::cross(f.forward, f.right);
    // fov_deg is the full horizontal angle, and dividing by 360 gives half of it in radians. At 90
    // degrees and a width of 800 the focal length is 400.
    f.focal = (width * 0.5) / std::tan(c.fov_deg * kPi / 360.0);
    f.cx = width * 0.5;
    f.cy = height * 0.5;
    return f;
}

// In the result z is the depth along the view, which clipping and the perspective division rely
// on.
Vec3 toCamera(const CameraFrame &f, Vec3 p)
{
    Vec3 d = p - f.eye;
    return {towermesh::dot(d, f.right), towermesh::dot(d, f.up), towermesh::dot(d, f.forward)};
}

// Cuts a triangle in camera space at the near plane; 0, 3 or 4 corners remain.
int clipNear(const Vec3 (&in)[3], Vec3 (&out)[4])
{
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec3 &a = in[i], &b = in[(i + 1) % 3];
        // Points at or behind the eye cannot be divided by their depth, so they are cut away
        // first. One corner behind the plane leaves four corners, two leave three.
        bool a_in = a.z >= kNear, b_in = b.z >= kNear;
        if (a_in)
            out[n++] = a;
        if (a_in != b_in) {
            // The ends lie on different sides, so the divisor is not zero. Depths 0 and 2 give t =
            // 0.25, a point exactly at depth 0.5.
            double t = (kNear - a.z) / (b.z - a.z);
            out[n++] = a + (b - a) * t;
        }
    }
    return n;
}

struct Target {
    int w, h;
    std::vector<float> colour; // w * h * 3
    std::vector<double> depth; // 1/z, larger is nearer
};

void fillTriangle(Target &t, const Vec3 (&s)[3], Rgb c)
{
    // The bounding box is clamped to the target, which keeps the loops inside the buffers; a
    // triangle wholly off one side ends with min above max.
    double minx = std::max(0.0, std::floor(std::min({s[0].x, s[1].x, s[2].x})));
    double maxx = std::min(t.w - 1.0, std::ceil(std::max({s[0].x, s[1].x, s[2].x})));
    double miny = std::max(0.0, std::floor(std::min({s[0].y, s[1].y, s[2].y})));
    double maxy = std::min(t.h - 1.0, std::ceil(std::max({s[0].y, s[1].y, s[2].y})));
    // Twice the signed area. Dividing by it makes the weights positive inside for either winding,
    // so faces seen from behind are drawn too.
    double area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
    if (std::fabs(area) < 1e-12 || minx > maxx || miny > maxy)
        return;
    for (int y = static_cast<int>(miny); y <= static_cast<int>(maxy); ++y) {
        for (int x = static_cast<int>(minx); x <= static_cast<int>(maxx); ++x) {
            double px = x + 0.5, py = y + 0.5;
            double w0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
            double w1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
            double w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            // s[].z holds 1/z, which varies linearly across the screen, so the plain weights give
            // the right depth; z itself would not.
            double inv_z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
            std::size_t i = static_cast<std::size_t>(y) * t.w + x;
            // Depths start at 0, infinitely far away, so any clipped triangle beats the sky. At
            // equal depth the triangle drawn first stays.
            if (inv_z <= t.depth[i])
                continue;
            t.depth[i] = inv_z;
            t.colour[i * 3] = c.r;
            t.colour[i * 3 + 1] = c.g;
            t.colour[i * 3 + 2] = c.b;
        }
    }
}

// The light a lamp gives a face at p with normal n (either side).
float lampLight(const Lamp &lamp, Vec3 p, Vec3 n)
{
    const Vec3 d = p - lamp.pos;
    const double dist = towermesh::lengthOf(d);
    // A face at the lamp itself has no direction to it, and dividing by dist would fail.
    if (dist <= 0 || dist > lamp.range_m)
        return 0;
    const Vec3 u = d * (1.0 / dist);
    // The cosine falls as the angle grows, so a smaller one is outside the cone. With a half angle
    // of 30 degrees the limit is 0.866; a point 45 degrees off gives 0.707 and stays dark. This
    // needs lamp.dir to be a unit vector.
    if (towermesh::dot(u, lamp.dir) < std::cos(lamp.half_angle_rad))
        return 0;
    // With a range of 100 m the light is halved at 35 m and down to a fifth at 70 m; past 100 m it
    // is cut off.
    const double k = dist / (kLampHalfAt * lamp.range_m);
    return static_cast<float>(std::fabs(towermesh::dot(n, u)) / (1 + k * k));
}

Rgb shade(const Triangle &tri, const Scene &scene)
{
    // The normal comes from the corners and its sign is ignored below, so winding does not affect
    // the light.
    Vec3 n = towermesh::unitOf(towermesh::cross(tri.v[1] - tri.v[0], tri.v[2] - tri.v[0]));
    const float facing = static_cast<float>(std::fabs(towermesh::dot(n, kToLight)));
    Rgb lit;
    if (scene.night) {
        const float sky = kNightAmbient + kNightDiffuse * facing;
        lit = {sky, sky, sky};
        // Lamps are evaluated at the centre alone, so a large triangle is lit evenly and a cone
        // that misses its centre adds nothing.
        const Vec3 centre = (tri.v[0] + tri.v[1] + tri.v[2]) * (1.0 / 3);
        for (const Lamp &lamp : scene.lamps) {
            const float l = lampLight(lamp, centre, n);
            lit.r += l * lamp.colour.r, lit.g += l * lamp.colour.g, lit.b += l * lamp.colour.b;
        }
    } else {
        const float day = kAmbient + kDiffuse * facing;
        lit = {day, day, day};
    }
    // Glow is added after lighting, so it shows in the dark as well; the cap holds the sum when
    // several lamps overlap.
    return {std::min(1.0f, tri.colour.r * lit.r + tri.glow.r),
            std::min(1.0f, tri.colour.g * lit.g + tri.glow.g),
            std::min(1.0f, tri.colour.b * lit.b + tri.glow.b)};
}

} // namespace

Image render(const std::vector<Triangle> &tris, const Camera &camera, int width, int height,
             const Scene &scene)
{
    const Rgb top = scene.night ? kNightTop : kSkyTop;
    const Rgb horizon = scene.night ? kNightHorizon : kSkyHorizon;
    Image image;
    // A size of zero or less returns an empty image, which writePng refuses.
    if (width <= 0 || height <= 0)
        return image;
    Target t{width * kSupersample, height * kSupersample, {}, {}};
    std::size_t samples = static_cast<std::size_t>(t.w) * t.h;
    t.colour.resize(samples * 3);
    t.depth.assign(samples, 0.0);
    // The sky depends on the row alone, not on where the camera looks. Depth is left at 0 so that
    // geometry covers it.
    for (int y = 0; y < t.h; ++y) {
        float k = static_cast<float>(y) / t.h;
        Rgb sky = {top.r + (horizon.r - top.r) * k, top.g + (horizon.g - top.g) * k,
                   top.b + (horizon.b - top.b) * k};
        for (int x = 0; x < t.w; ++x) {
            std::size_t i = (static_cast<std::size_t>(y) * t.w + x) * 3;
            t.colour[i] = sky.r, t.colour[i + 1] = sky.g, t.colour[i + 2] = sky.b;
        }
    }
    // The frame uses the enlarged size, so projected positions come out in samples.
    CameraFrame f = makeFrame(camera, t.w, t.h);
    for (const Triangle &tri : tris) {
        Vec3 cam[3], clipped[4];
        for (int k = 0; k < 3; ++k)
            cam[k] = toCamera(f, tri.v[k]);
        int n = clipNear(cam, clipped);
        if (n < 3)
            continue;
        Vec3 screen[4];
        // y is subtracted because rows count downwards while the camera's y points up.
        for (int k = 0; k < n; ++k)
            screen[k] = {f.cx + clipped[k].x / clipped[k].z * f.focal,
                         f.cy - clipped[k].y / clipped[k].z * f.focal, 1.0 / clipped[k].z};
        Rgb c = shade(tri, scene);
        // Fans out from corner 0: four corners give triangles 0-1-2 and 0-2-3, both in the one
        // colour of the original.
        for (int k = 1; k + 1 < n; ++k)
            fillTriangle(t, {screen[0], screen[k], screen[k + 1]}, c);
    }
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    // Averages the four samples and scales to bytes in one factor, 63.75: four samples of 0.5 sum
    // to 2, giving 127.5, which rounds to 128.
    const float norm = 255.0f / (kSupersample * kSupersample);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                float sum = 0;
                for (int sy = 0; sy < kSupersample; ++sy)
                    for (int sx = 0; sx < kSupersample; ++sx) {
                        std::size_t i = static_cast<std::size_t>(y * kSupersample + sy) * t.w +
                                        static_cast<std::size_t>(x * kSupersample + sx);
                        sum += t.colour[i * 3 + static_cast<std::size_t>(ch)];
                    }
                image.rgb[(static_cast<std::size_t>(y) * width + x) * 3 +
                          static_cast<std::size_t>(ch)] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(sum * norm, 0.0f, 255.0f)));
            }
    return image;
}

} // namespace towerrender
