// vardon-place's lines in the real core: a returning vessel placed over a tower at another
// site and date stands where it stands in the stand-in, and the catch made of it with the
// tool alone is caught in both hosts.
#include "Placement.h"
#include "Story.h"
#include "VesselAPI.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

namespace
{

using namespace realcore;

// What the tool needs of a scenario: the tower at its site, the returner's class and tank.
const char kKourou[] = R"(BEGIN_DESC
A catch by day at Kourou, the returning booster placed by vardon-place.
END_DESC

BEGIN_ENVIRONMENT
  System Sol
  Date MJD 61000.5500000000
END_ENVIRONMENT

BEGIN_FOCUS
  Ship Vardon
END_FOCUS

BEGIN_SHIPS
Vardon:vardon
  STATUS Landed Earth
  POS -52.7680000 5.2360000
  HEADING 30.00
  ALT 0.497
  TRGT Returner
END
Returner:VardonReturner
  STATUS Orbiting Earth
  PRPLEVEL 0:1.000000
END
END_SHIPS
)";

// Logs, for three steps from the start, each vessel's origin and its z and y axes in the
// tower's frame, as the pilot's lines are logged. Global coordinates keep a few hundredths
// of a millimetre at the sun's distance: the axes are read off points a kilometre out.
const char kProbe[] = R"(oapi.write_log("vardon-pilot: 0.000 playing, probe")
local tower = vessel.get_interface("Vardon")
local lever = 1000
local function from(v, p)
  local g = v:local2global({x = p.x * lever, y = p.y * lever, z = p.z * lever})
  return tower:global2local(g)
end
for i = 1, 3 do
  for k = 0, vessel.get_count() - 1 do
    local v = vessel.get_interface(vessel.get_handle(k))
    local o, z, y = from(v, {x = 0, y = 0, z = 0}), from(v, {x = 0, y = 0, z = 1}),
      from(v, {x = 0, y = 1, z = 0})
    oapi.write_log(string.format("vardon-pilot: %.3f probe %s %.6f %.6f %.6f %.9f %.9f %.9f %.9f %.9f %.9f",
      oapi.get_simtime(), v:get_name(), o.x, o.y, o.z, (z.x - o.x) / lever, (z.y - o.y) / lever,
      (z.z - o.z) / lever, (y.x - o.x) / lever, (y.y - o.y) / lever, (y.z - o.z) / lever))
  end
  proc.skip()
end
)";

const double kSamePlace_m = 1e-3;
// In the core a free vessel placed at rest over the tower moves off against the ground a few
// centimetres a second faster than in the stand-in, by a velocity that differs with the date
// (measured 0.04 to 0.09 m/s): the place at the start is the tool's, the
// drift after it the core's own motion of vessel and planet.
const double kCoreDrift_mps = 0.25;
const double kSameAxis = 1e-6;
// How far out the axes are read, as in the probe.
const double kLever_m = 1000;

// The kourou scenario with its returner placed by the tool, written to path.
void makeKourou(const std::string &path)
{
    writeFile(path, kKourou);
    place::Request r;
    r.root = standinFolder();
    r.scenario = path;
    place::Placement p;
    p.vessel = "Returner";
    p.frame = place::FrameKind::Catch;
    p.point = "ARM";
    p.state.pos = _V(0, 1400, 6);
    p.state.vel = _V(0, -20, 0);
    p.state.att = _V(PI / 2, 0, -PI / 4);
    r.placements.push_back(p);
    std::string out, error;
    ASSERT_TRUE(place::runRequest(r, out, error)) << error;
    writeFile(path, out);
}

// "x y z zx zy zz yx yy yz" of a vessel in the tower's frame, as the probe logs it.
std::vector<double> standinProbe(const standin::Sim &sim, const char *name)
{
    VESSEL *tower = sim.vesselInterface(sim.vesselByName("Vardon"));
    VESSEL *v = sim.vesselInterface(sim.vesselByName(name));
    std::vector<double> out;
    VECTOR3 o;
    for (const VECTOR3 &p : {_V(0, 0, 0), _V(0, 0, 1), _V(0, 1, 0)}) {
        VECTOR3 g, l;
        v->Local2Global(p * kLever_m, g);
        tower->Global2Local(g, l);
        if (out.empty())
            o = l;
        else
            l = (l - o) / kLever_m;
        out.insert(out.end(), {l.x, l.y, l.z});
    }
    return out;
}

// Flies core_text in the core with the probe for three steps, under the run's name, and
// compares the returner's lines with the stand-in's as it flies standin_file.
void expectTheSameReturner(const std::string &name, const std::string &core_text,
                           const std::string &standin_file)
{
    const std::string folder = freshFolder(name);
    writeFile(folder + "/Script/VardonPlace/probe.lua", kProbe);
    writeFile(folder + "/Scenarios/VardonPlace/probe.scn",
              withScript(core_text, "VardonPlace/probe"));
    const CoreRun core = flyCore(folder, "VardonPlace/probe", 2 * kStep_s);
    ASSERT_FLEW(core);

    standin::Sim sim(standinFolder());
    std::string error;
    ASSERT_TRUE(sim.loadScenario(standin_file, &error)) << error;
    int compared = 0;
    for (const PilotLine &l : core.pilot) {
        if (l.text.rfind("probe Returner ", 0) != 0)
            continue;
        while (sim.simt() + 0.5 * kStep_s < l.t)
            sim.step(kStep_s);
        std::istringstream in(l.text.substr(15));
        const std::vector<double> want = standinProbe(sim, "Returner");
        for (std::size_t i = 0; i < want.size(); ++i) {
            double got = 0;
            in >> got;
            const double tolerance = i < 3 ? kSamePlace_m + kCoreDrift_mps * l.t : kSameAxis;
            EXPECT_NEAR(got, want[i], tolerance)
                << "at " << l.t << " s, value " << i << ": " << l.text;
        }
        ++compared;
    }
    EXPECT_EQ(compared, 3) << core.log;
}

TEST(RealCorePlacement, ThePlacedReturnerStandsWhereItStandsInTheStandin)
{
    const std::string scenario = REALCORE_RUNS "/place-probe.scn";
    ASSERT_NO_FATAL_FAILURE(makeKourou(scenario));
    expectTheSameReturner("place-probe", test_support::readBytes(scenario), scenario);
}

TEST(RealCorePlacement, TheReturnerCarriedToAnotherDateStandsOverTheTowerAsBefore)
{
    // Nine hours later in the core, where the default flight's returner was in the stand-in.
    const std::string night = standinFolder() + "/Scenarios/Vardon/default.scn";
    place::Request r;
    r.root = standinFolder();
    r.scenario = night;
    r.redate = true;
    r.mjd = 60677.305;
    std::string later, error;
    ASSERT_TRUE(place::runRequest(r, later, error)) << error;
    expectTheSameReturner("place-later", later, night);
}

TEST(RealCorePlacement, ACatchAtAnotherSiteAndDateMadeWithTheToolIsCaughtInBoth)
{
    Flight f{"", standinFolder() + "/Scenarios/Vardon/Catch only.pilot", 50, "place-kourou"};
    f.standin_file = REALCORE_RUNS "/place-kourou.scn";
    ASSERT_NO_FATAL_FAILURE(makeKourou(f.standin_file));
    f.core_text = test_support::readBytes(f.standin_file);
    const Told told = flyAndTell(f, "Vardon", "");
    ASSERT_EQ(told.both.standin.status, 0) << told.both.standin.error;
    ASSERT_FLEW(told.both.core);
    const Story &s = told.standin, &c = told.core;
    EXPECT_GT(s.captured_s, 0);
    EXPECT_NEAR(c.captured_s, s.captured_s, kSameMoment_s);
    EXPECT_GE(c.miss_m, 0);
    EXPECT_LT(c.miss_m, kMiss_m);
    EXPECT_NE(firstLine(told.both.core, "state Returner on Vardon BST"), nullptr)
        << told.both.core.log;
}

TEST(RealCorePlacement, TheDefaultFlightByDayTellsTheNightsStoryInBothHosts)
{
    const Told day =
        flyAndTell({"Vardon/Launch and catch by day", "", 50, "by-day"}, "Vardon", "Booster");
    ASSERT_EQ(day.both.standin.status, 0) << day.both.standin.error;
    ASSERT_FLEW(day.both.core);
    const sim::RunResult night = flyStandin({"Vardon/default", "", 50, "by-night"});
    ASSERT_EQ(night.status, 0) << night.error;
    const sim::Event *released = sim::firstEvent(night.events, "released");
    const sim::Event *captured = sim::firstEvent(night.events, "captured");
    ASSERT_TRUE(released && captured);
    // Its returner is placed where the night's is relative to the tower: the same flight.
    const Story &s = day.standin, &c = day.core;
    EXPECT_NEAR(s.released_s, released->t, kSameMoment_s);
    EXPECT_NEAR(s.captured_s, captured->t, kSameMoment_s);
    EXPECT_NEAR(c.released_s, s.released_s, kSameMoment_s);
    EXPECT_NEAR(c.captured_s, s.captured_s, kSameMoment_s);
    EXPECT_GE(c.miss_m, 0);
    EXPECT_LT(c.miss_m, kMiss_m);
    EXPECT_EQ(sim::firstEvent(day.both.standin.events, "lights on"), nullptr) << "by day";
}

} // namespace
