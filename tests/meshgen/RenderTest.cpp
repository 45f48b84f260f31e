// The drawing library draws what stands in front of the camera, nearest first, clipped at
// the eye, and each of its views shows the tower.
#include "Render.h"
#include "TowerMesh.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

using towerrender::Image;
using towerrender::Triangle;

// The eye sits at z = -10 and looks towards +z, so a smaller z is nearer until it passes behind
// the eye.
const towerrender::Camera kLookingDownZ = {{0, 0, -10}, {0, 0, 0}, {0, 1, 0}, 60};

Triangle facing(double z, towerrender::Rgb colour)
{
    Triangle t;
    t.v[0] = {-5, -5, z};
    t.v[1] = {0, 5, z};
    t.v[2] = {5, -5, z};
    t.colour = colour;
    return t;
}

const std::uint8_t *pixel(const Image &im, int x, int y)
{
    return &im.rgb[(static_cast<std::size_t>(y) * im.width + x) * 3];
}

TEST(Render, TheNearestTriangleShowsWhicheverComesFirst)
{
    // Red is 10 from the eye and blue 12, and both cover the middle of the picture.
    Triangle red = facing(0, {1, 0, 0}), blue = facing(2, {0, 0, 1});
    // Both orders are drawn because a renderer that simply painted the later triangle over the
    // earlier would still pass one of them.
    for (const std::vector<Triangle> &order :
         {std::vector<Triangle>{red, blue}, std::vector<Triangle>{blue, red}}) {
        Image im = towerrender::render(order, kLookingDownZ, 64, 48);
        const std::uint8_t *centre = pixel(im, 32, 24);
        EXPECT_GT(centre[0], 0);
        EXPECT_EQ(centre[2], 0);
    }
}

TEST(Render, WhatIsBehindTheEyeIsNotDrawnAndWhatCrossesItIsClipped)
{
    // With no triangles the picture is pure background, the reference for the checks below.
    Image sky = towerrender::render({}, kLookingDownZ, 64, 48);
    Image behind = towerrender::render({facing(-20, {1, 0, 0})}, kLookingDownZ, 64, 48);
    EXPECT_TRUE(behind.rgb == sky.rgb);
    // A floor from behind the eye to far in front of it: drawn below the horizon only.
    Triangle floor;
    // Two corners lie 20 behind the eye and the third 70 in front of it, so the triangle has to be
    // cut before it can be projected.
    floor.v[0] = {-50, -1, -30};
    floor.v[1] = {0, -1, 60};
    floor.v[2] = {50, -1, -30};
    floor.colour = {0, 1, 0};
    Image im = towerrender::render({floor}, kLookingDownZ, 64, 48);
    // The camera is level, so the horizon falls at the middle row, 24: row 2 must stay sky and row
    // 46 must be floor.
    EXPECT_EQ(pixel(im, 32, 2)[1], pixel(sky, 32, 2)[1]);
    EXPECT_EQ(pixel(im, 32, 46)[0], 0);
    EXPECT_GT(pixel(im, 32, 46)[1], 0);
}

TEST(Render, EveryViewShowsTheTower)
{
    // Both lists hold the same ground, so a pixel that differs between their pictures is due to
    // the tower.
    std::vector<Triangle> ground, tower = towerrender::meshTriangles(meshprobe::generatedMesh());
    towerrender::addGround(ground);
    towerrender::addGround(tower);
    for (const towerrender::View &v : towerrender::towerViews()) {
        SCOPED_TRACE(v.name);
        // Comparing addresses also requires towerViews() to hand out the same stored views on each
        // call, with no two sharing a name.
        ASSERT_EQ(towerrender::findView(v.name), &v);
        Image bare = towerrender::render(ground, v.camera, v.width / 4, v.height / 4);
        Image full = towerrender::render(tower, v.camera, v.width / 4, v.height / 4);
        std::size_t differ = 0;
        for (std::size_t i = 0; i < bare.rgb.size(); i += 3)
            differ += bare.rgb[i] != full.rgb[i] || bare.rgb[i + 1] != full.rgb[i + 1];
        // A third of the byte count is the pixel count, and a fiftieth of that is 2 %: a 320 x 180
        // picture needs more than 1152 differing pixels.
        EXPECT_GT(differ, bare.rgb.size() / 3 / 50) << "the tower fills under 2 % of the view";
    }
    EXPECT_EQ(towerrender::findView("no such view"), nullptr);
}

} // namespace
