// HUD redraws on a recording surface.
#include "SimFolder.h"
#include "standin/Controls.h"

#include <string>

namespace
{

using presentation_test::PresentationTest;

// Green is the middle byte, so the value is the same whether red or blue comes first.
const DWORD kHostGreen = 0x00FF00;

class Hud : public PresentationTest
{
};

TEST_F(Hud, DrawRecordsTheHostsAndTheVesselsTexts)
{
    OBJHANDLE h = createVessel("Fixture", "fixture");
    ASSERT_NE(h, nullptr);
    // drawHUD takes no vessel: the one with the focus is drawn, so the focus is set first.
    sim->setFocus(h);
    const standin::HudRecord hud = standin::drawHUD(*sim, 800, 600, HUD_SURFACE);
    EXPECT_TRUE(hud.drawn);
    EXPECT_TRUE(hud.vessel_called);
    EXPECT_TRUE(hud.result);
    EXPECT_EQ(recordFor(h).hud_calls, 1);
    const HUDPAINTSPEC &spec = recordFor(h).hud_spec;
    EXPECT_EQ(spec.W, 800);
    EXPECT_EQ(spec.H, 600);
    // The centre is half the size: 800 / 2 = 400 across and 600 / 2 = 300 down.
    EXPECT_EQ(spec.CX, 400);
    EXPECT_EQ(spec.CY, 300);
    EXPECT_GT(spec.Scale, 0);
    EXPECT_GT(spec.Markersize, 0);
    EXPECT_EQ(hud.spec.W, 800);

    // Two texts come from the host and two from the vessel, in drawing order. The ASSERT guards
    // the indexing below.
    ASSERT_EQ(hud.texts.size(), 4u);
    // The standard HUD first: the mode and the vessel's name, in the HUD colour.
    EXPECT_EQ(hud.texts[0].text, "Surface");
    EXPECT_EQ(hud.texts[1].text, "Fixture");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(hud.texts[i].host);
        EXPECT_EQ(hud.texts[i].colour, kHostGreen);
    }
    // The fixture keeps what SetTextColor returned when it set its own colour. That must be the
    // host's green, which shows that the host's colour was still selected when the vessel began to
    // draw.
    EXPECT_EQ(recordFor(h).colour_before, kHostGreen) << "SetTextColor returns the previous colour";
    const standin::HudText &own = hud.texts[2];
    EXPECT_EQ(own.text, fixture::kHudText);
    EXPECT_EQ(own.x, fixture::kHudX);
    EXPECT_EQ(own.y, fixture::kHudY);
    EXPECT_EQ(own.colour, fixture::kHudColour);
    EXPECT_FALSE(own.host);
    // The expected string is built from a pointer and a length, so any characters after
    // kCutTextLen must not show up in the record.
    EXPECT_EQ(hud.texts[3].text, std::string(fixture::kCutText, fixture::kCutTextLen))
        << "the given length, not up to a terminator";
}

// With no drawing of its own, the plain vessel yields just the host's two texts: the mode's name,
// which changes with each case, and the vessel's name.
TEST_F(Hud, PlainVesselShowsTheStandardHudAndModeNoneDrawsNothing)
{
    OBJHANDLE h = createVessel("Plain", "plain");
    ASSERT_NE(h, nullptr);
    sim->setFocus(h);
    const struct {
        int mode;
        const char *name;
    } cases[] = {{HUD_ORBIT, "Orbit"}, {HUD_SURFACE, "Surface"}, {HUD_DOCKING, "Docking"}};
    for (const auto &c : cases) {
        const standin::HudRecord hud = standin::drawHUD(*sim, 640, 480, c.mode);
        EXPECT_TRUE(hud.drawn);
        EXPECT_TRUE(hud.result);
        ASSERT_EQ(hud.texts.size(), 2u);
        EXPECT_EQ(hud.texts[0].text, c.name);
        EXPECT_EQ(hud.texts[1].text, "Plain");
        EXPECT_TRUE(hud.texts[0].host);
    }
    // HUD_NONE drops the host's texts too, even though a vessel has the focus.
    const standin::HudRecord none = standin::drawHUD(*sim, 640, 480, HUD_NONE);
    EXPECT_FALSE(none.drawn);
    EXPECT_TRUE(none.texts.empty());
}

} // namespace
