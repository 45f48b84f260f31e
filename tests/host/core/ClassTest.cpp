// Vessel classes: from a module in the simulator's order, from a class file alone, and
// what happens when a class's module is missing or is no vessel module.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "standin/Sim.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace
{
using Events = std::vector<std::string>;

bool logHas(const standin::Sim &sim, const std::string &a, const std::string &b)
{
    for (const std::string &l : sim.logLines())
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos)
            return true;
    return false;
}

TEST(Classes, AModuleClassIsBuiltInTheSimulatorsOrder)
{
    SimFolder folder;
    const std::string scn =
        folder.scenario("Scenarios/two.scn", "A:Probe\n  STATUS Landed Earth\nEND\n"
                                             "B:probe\n  STATUS Landed Earth\n  POS 1 1\nEND\n");
    {
        standin::Sim sim(folder.root());
        ASSERT_TRUE(sim.loadScenario(scn));
        const OBJHANDLE a = sim.vesselByName("A"), b = sim.vesselByName("B");
        // Every vessel is made and read before any post-creation; visuals come last.
        const std::vector<std::string> &order = sim.logLines();
        auto at = [&](OBJHANDLE h, const char *e) {
            char prefix[64];
            std::snprintf(prefix, sizeof prefix, "probe %p %s", h, e);
            return std::find(order.begin(), order.end(), prefix) - order.begin();
        };
        const char *steps[] = {"init", "caps", "load"};
        for (int i = 0; i + 1 < 3; ++i)
            EXPECT_LT(at(a, steps[i]), at(a, steps[i + 1]));
        EXPECT_LT(at(a, "load"), at(b, "init"));
        EXPECT_LT(at(b, "load"), at(a, "post"));
        EXPECT_LT(at(a, "post"), at(b, "post"));
        EXPECT_LT(at(b, "post"), at(a, "visual"));
        EXPECT_LT(at(a, "visual"), at(b, "visual"));
        EXPECT_EQ(probeEvents(sim, b), (Events{"init", "caps", "load", "post", "visual"}));

        const double mjd0 = sim.mjd();
        sim.step(0.1); // then a pre-step before the motion, a post-step after it
        EXPECT_EQ(probeEvents(sim, a).back(), "poststep");
        // The pre-step is told the time and date at the step's start, the post-step at its end.
        const struct {
            const char *event;
            double simt, mjd;
        } times[] = {{"prestep", 0, mjd0}, {"poststep", 0.1, mjd0 + 0.1 / 86400}};
        for (const auto &t : times) {
            char prefix[96];
            std::snprintf(prefix, sizeof prefix, "probe-time %p %s ", a, t.event);
            const auto line = std::find_if(order.begin(), order.end(), [&](const std::string &l) {
                return l.rfind(prefix, 0) == 0;
            });
            ASSERT_NE(line, order.end()) << t.event;
            double simt = -1, simdt = -1, mjd = -1;
            ASSERT_EQ(std::sscanf(line->c_str() + std::strlen(prefix), "%lf %lf %lf", &simt, &simdt,
                                  &mjd),
                      3);
            EXPECT_DOUBLE_EQ(simt, t.simt) << t.event;
            EXPECT_DOUBLE_EQ(simdt, 0.1) << t.event;
            EXPECT_NEAR(mjd, t.mjd, 1e-10) << t.event;
        }

        standin::VesselInfo info;
        ASSERT_TRUE(standin::vesselInfo(sim, a, info));
        EXPECT_EQ(info.empty_mass, 1500); // the class file's Mass overrides the module's
        EXPECT_EQ(info.size, 7);          // the module's, the class file has none
        EXPECT_EQ(info.touchdown.size(), 3u);
        EXPECT_EQ(info.touchdown[1].pos.x, -1);
        const double cw[4] = {0.1, 0.2, 0.3, 0.4};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(info.cw[i], cw[i]);
        const struct {
            VECTOR3 got;
            double first;
        } vectors[] = {{info.cross_sections, 11},
                       {info.pmi, 21},
                       {info.rot_drag, 31},
                       {info.camera_offset, 41}};
        for (const auto &v : vectors)
            EXPECT_TRUE(v.got.x == v.first && v.got.y == v.first + 1 && v.got.z == v.first + 2)
                << v.first;
        // Standing on its touchdown points 2 m down, each pressed in by its share of the
        // weight over its stiffness: with one foot ahead and two behind the origin, the
        // springs balance at a sink of 3/8 of the weight over one stiffness under it.
        const double g = 6.67259e-11 * 5.973698968e24 / (6.37101e6 * 6.37101e6);
        // (The tilt of the pressed plane, a few milliradians, is left aside.)
        EXPECT_NEAR(info.altitude_m, 2 - 3.0 / 8.0 * 1500 * g / 1e6, 1e-5);
        EXPECT_EQ(sim.vesselInterface(a)->Version(), 2);
    }
    // The Sim's end releases every module object through ovcExit.
    const std::string log = folder.read("Orbiter.log");
    for (const char *last : {" unseen\n", " exit\n", " destroyed\n"}) {
        size_t n = 0;
        for (size_t p = log.find(last); p != std::string::npos; p = log.find(last, p + 1))
            ++n;
        EXPECT_EQ(n, 2u) << last;
    }
}

TEST(Classes, AClassFileAloneDefinesAVessel)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    const OBJHANDLE h = sim.createVessel("R", "Rocket");
    ASSERT_NE(h, nullptr);
    standin::VesselInfo info;
    ASSERT_TRUE(standin::vesselInfo(sim, h, info));
    EXPECT_EQ(info.cls, "Rocket");
    EXPECT_EQ(info.empty_mass, 1000);
    EXPECT_EQ(info.propellant_mass, 500);
    EXPECT_EQ(info.size, 3);
    ASSERT_EQ(info.attachments.size(), 2u);
    EXPECT_TRUE(info.attachments[0].toparent);
    EXPECT_EQ(info.attachments[0].id, "LP");
    EXPECT_EQ(info.attachments[1].id, "NOSE");
    VESSEL *v = sim.vesselInterface(h);
    EXPECT_EQ(v->Version(), 2); // the host's own VESSEL3
    EXPECT_EQ(v->GetHandle(), h);
    EXPECT_EQ(oapiGetVesselInterface(h), v);
    // Classes in subfolders, named the Windows way too.
    folder.write("Config/Vessels/Sub/Stand.cfg",
                 "Mass = 42\nBEGIN_DOCKLIST ; blocks the host does not know are passed over\n"
                 "0 0 1  0 0 1  0 1 0\nEND_DOCKLIST\n");
    for (const char *cls : {"Sub/Stand", "Sub\\Stand"})
        EXPECT_EQ(oapiGetMass(sim.createVessel(std::string("S") + cls, cls)), 42) << cls;
}

struct BrokenModule {
    const char *cls, *why;
};
void PrintTo(const BrokenModule &c, std::ostream *os)
{
    *os << c.cls;
}

class BrokenModules : public ::testing::TestWithParam<BrokenModule>
{
};

TEST_P(BrokenModules, GivePlainVesselsAndSayWhy)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    const OBJHANDLE h = sim.createVessel("V", GetParam().cls);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(sim.vesselInterface(h)->GetMass(), 10);
    EXPECT_TRUE(logHas(sim, "Vessel V", GetParam().why));
}

INSTANTIATE_TEST_SUITE_P(Classes, BrokenModules,
                         ::testing::Values(BrokenModule{"Ghost", "Modules/nowhere"},
                                           BrokenModule{"NoInit", "exports no ovcInit"},
                                           BrokenModule{"Climber", "reaches out of Modules"},
                                           BrokenModule{"CutHead", "cut short: its"},
                                           BrokenModule{"CutHalf", "cut short: its"}),
                         [](const auto &i) { return std::string(i.param.cls); });

TEST(Classes, AnUnknownClassIsAnError)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    std::string error;
    EXPECT_EQ(sim.createVessel("V", "Nothing", standin::VesselStart(), &error), nullptr);
    EXPECT_NE(error.find("Config/Vessels/Nothing.cfg"), std::string::npos) << error;
    EXPECT_TRUE(sim.vessels().empty());
    EXPECT_EQ(sim.createVessel("", "Block", standin::VesselStart(), &error), nullptr);
}
} // namespace
