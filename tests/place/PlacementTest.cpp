// A vessel placed by vardon-place, loaded back by the stand-in: its point stands where the
// place says in the tower's frame, moving and turning as it says; another date keeps every
// free vessel where it was relative to the tower, and the flight tells the same story.
#include "PlaceSupport.h"
#include "TestFolder.h"
#include "run/Runner.h"
#include "standin/Frames.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using place_test::runPlace;

// The file keeps micrometres; the host's arithmetic adds less.
const double kSame_m = 1e-5;
const double kSame_mps = 1e-5;
const double kSame_rad = 1e-8;

// A vessel's point as the host holds it, in a tower's frame.
struct Seen {
    VECTOR3 pos, vel;
    MATRIX3 axes; // vessel axes to tower axes
    VECTOR3 turn; // against the tower, tower axes
};

VECTOR3 columnOf(const MATRIX3 &m, int c)
{
    return _V(m.data[c], m.data[3 + c], m.data[6 + c]);
}

Seen seenFrom(const standin::Sim &sim, OBJHANDLE tower, OBJHANDLE h, const VECTOR3 &point)
{
    standin::VesselInfo t, v;
    standin::vesselInfo(sim, tower, t);
    standin::vesselInfo(sim, h, v);
    const VECTOR3 w_t = mul(t.rotation, standin::vesselTurnRate(sim, tower));
    const VECTOR3 w_v = mul(v.rotation, standin::vesselTurnRate(sim, h));
    const VECTOR3 lever = mul(v.rotation, point);
    const VECTOR3 arm = v.global_pos + lever - t.global_pos;
    Seen s;
    s.pos = tmul(t.rotation, arm);
    s.vel = tmul(t.rotation, v.global_vel + crossp(w_v, lever) - t.global_vel - crossp(w_t, arm));
    for (int c = 0; c < 3; ++c) {
        const VECTOR3 col = tmul(t.rotation, columnOf(v.rotation, c));
        s.axes.data[c] = col.x;
        s.axes.data[3 + c] = col.y;
        s.axes.data[6 + c] = col.z;
    }
    s.turn = tmul(t.rotation, w_v - w_t);
    return s;
}

void expectNear(const VECTOR3 &a, const VECTOR3 &b, double tolerance, const char *what)
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// Where the tower puts its catch point in its first step, in its own coordinates.
VECTOR3 catchPoint(const std::string &scenario)
{
    standin::Sim sim(PLACE_TEST_ROOT);
    EXPECT_TRUE(sim.loadScenario(scenario));
    sim.step(0.01);
    standin::VesselInfo t;
    standin::vesselInfo(sim, sim.vesselByName("Vardon"), t);
    for (const standin::AttachmentInfo &a : t.attachments)
        if (a.id == "BST")
            return a.pos;
    ADD_FAILURE() << "no catch point";
    return _V(0, 0, 0);
}

VECTOR3 grapplePoint(const standin::Sim &sim, OBJHANDLE h)
{
    standin::VesselInfo v;
    standin::vesselInfo(sim, h, v);
    for (const standin::AttachmentInfo &a : v.attachments)
        if (a.toparent && a.id == "ARM")
            return a.pos;
    ADD_FAILURE() << "no grapple point";
    return _V(0, 0, 0);
}

TEST(Placement, TheGrapplePointStandsMovesAndTurnsAsPlacedFromTheCatchPoint)
{
    test_support::TestFolder folder("place");
    const std::string placed = folder.path("placed.scn");
    const auto r = runPlace({place_test::shippedPath("default.scn"),
                             "--vessel",
                             "Returner",
                             "--frame",
                             "catch",
                             "--point",
                             "ARM",
                             "--pos",
                             "3",
                             "200",
                             "-4",
                             "--vel",
                             "0.5",
                             "-20",
                             "0.25",
                             "--att",
                             "80",
                             "10",
                             "-30",
                             "--turn",
                             "0.5",
                             "-1",
                             "2",
                             "--out",
                             placed});
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(folder.write("placed.scn", r.out).size());

    standin::Sim sim(PLACE_TEST_ROOT);
    std::string error;
    ASSERT_TRUE(sim.loadScenario(placed, &error)) << error;
    const OBJHANDLE tower = sim.vesselByName("Vardon"), returner = sim.vesselByName("Returner");
    const Seen s = seenFrom(sim, tower, returner, grapplePoint(sim, returner));
    expectNear(s.pos, catchPoint(placed) + _V(3, 200, -4), kSame_m, "place");
    expectNear(s.vel, _V(0.5, -20, 0.25), kSame_mps, "velocity");
    const MATRIX3 want = standin::rotationOfArot(_V(80, 10, -30) * RAD);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(s.axes.data[i], want.data[i], kSame_rad) << "attitude, element " << i;
    expectNear(s.turn, _V(0.5, -1, 2) * RAD, kSame_rad, "turn");
}

TEST(Placement, AVesselStillAmongTheStarsTurnsAgainstTheTowerAsThePlanetDoes)
{
    const auto r = runPlace({place_test::shippedPath("default.scn"), "--show"});
    ASSERT_TRUE(r.ok) << r.error;
    // The shipped returner has no turn of its own: against the tower it turns back at the
    // planet's rate, 0.00418 deg/s, about the planet's axis (18.25 deg north at the tower).
    EXPECT_NE(r.out.find("--vessel Returner --frame tower --pos 20.950 1475.000 9.100 --vel "
                         "0.000 0.000 0.000 --att 90.000 0.000 -45.000 --turn 0.0000 0.0013 "
                         "0.0040"),
              std::string::npos)
        << r.out;
}

sim::RunResult flyScenario(const std::string &scenario)
{
    sim::Options o;
    o.root = PLACE_TEST_ROOT;
    o.scenario = scenario;
    o.script = place_test::shippedPath("default.pilot");
    o.quiet = true;
    o.progress = false;
    return sim::runSimulation(o, stdout, stderr);
}

TEST(Placement, AnotherDateKeepsTheReturnerOverTheTowerAndTheFlightItsStory)
{
    test_support::TestFolder folder("place");
    // Nine hours later: the planet has turned the tower 135 degrees round its axis.
    const auto later = runPlace({place_test::shippedPath("default.scn"), "--date", "60677.305"});
    ASSERT_TRUE(later.ok) << later.error;
    const std::string file = folder.write("later.scn", later.out);
    EXPECT_NE(later.out.find("Date MJD 60677.3050000000"), std::string::npos);

    const auto before = runPlace({place_test::shippedPath("default.scn"), "--show", "catch"});
    const auto after = runPlace({file, "--show", "catch"});
    ASSERT_TRUE(before.ok && after.ok) << before.error << after.error;
    EXPECT_EQ(after.out, before.out);

    standin::Sim a(PLACE_TEST_ROOT), b(PLACE_TEST_ROOT);
    ASSERT_TRUE(a.loadScenario(place_test::shippedPath("default.scn")));
    ASSERT_TRUE(b.loadScenario(file));
    standin::VesselInfo ra, rb;
    standin::vesselInfo(a, a.vesselByName("Returner"), ra);
    standin::vesselInfo(b, b.vesselByName("Returner"), rb);
    standin::PlanetInfo pa, pb;
    standin::planetInfo(a, pa);
    standin::planetInfo(b, pb);
    EXPECT_GT(length((ra.global_pos - pa.global_pos) - (rb.global_pos - pb.global_pos)), 5e6)
        << "the lines of the other date are those of another place relative to the planet";

    const sim::RunResult first = flyScenario(place_test::shippedPath("default.scn"));
    const sim::RunResult second = flyScenario(file);
    ASSERT_EQ(first.status, 0) << first.error;
    ASSERT_EQ(second.status, 0) << second.error;
    const sim::Event *released[] = {sim::firstEvent(first.events, "released"),
                                    sim::firstEvent(second.events, "released")};
    const sim::Event *captured[] = {sim::firstEvent(first.events, "captured"),
                                    sim::firstEvent(second.events, "captured")};
    ASSERT_TRUE(released[0] && released[1] && captured[0] && captured[1]);
    // The landed launcher and the tower are where they were, the returner too: the same flight.
    EXPECT_NEAR(released[1]->t, released[0]->t, 0.011);
    EXPECT_NEAR(captured[1]->t, captured[0]->t, 0.011);
    EXPECT_NEAR(captured[1]->number("miss_m", -1), captured[0]->number("miss_m", -1), 0.005);
}

} // namespace
