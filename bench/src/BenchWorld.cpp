#include "BenchWorld.h"

#include "run/Paths.h"
#include "standin/Controls.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace bench
{

namespace
{

// The folders of the build's simulator folder that a run reads.
const char *const kCopied[] = {"Modules", "Config", "Meshes", "Scenarios"};

const char kLauncherName[] = "Booster";
const char kTargetClass[] = "VardonReturner";
const char kTargetName[] = "Catchable";

// The tower's place in the default scenario, degrees.
constexpr double kTowerLongitude_deg = 24.5;
constexpr double kTowerLatitude_deg = 18.25;
// The target hangs south-east of the tower, its grapple point in reach of the arms (about
// 22 m from the pivot at a bearing of 30 degrees) and far above them, so that the tower
// tracks it step after step without closing the carriage on it.
constexpr double kTargetEast_deg = 1.0e-4;
constexpr double kTargetNorth_deg = -2.0e-4;
constexpr double kTargetHeight_m = 300.0;

// Crowd vessels on the ground stand in rows far from the tower, degrees.
constexpr double kCrowdFirstLongitude_deg = -100.0;
constexpr double kCrowdFirstLatitude_deg = -60.0;
constexpr double kCrowdRowStep_deg = 0.2;
constexpr double kCrowdColumnStep_deg = 0.002;
constexpr long kCrowdRow = 1000;
// Crowd vessels in orbit: spread along one circular orbit (m, m/s, rad).
constexpr double kOrbitRadius_m = 7.0e6;
constexpr double kOrbitSpeed_mps = 7546.0;
constexpr double kOrbitSpacing_rad = 1.0e-4;

const char kCrowdClassText[] = "; A plain craft for the benchmarks' crowded worlds.\n"
                               "ClassName = BenchCrowd\n"
                               "Mass = 5000\n"
                               "Size = 5\n"
                               "BEGIN_ATTACHMENT\n"
                               "P  0 0 0  0 0 1  0 1 0  DK\n"
                               "END_ATTACHMENT\n";

[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

struct Folder {
    std::string root;
    Folder()
    {
        char pattern[] = "/tmp/vardon-bench-XXXXXX";
        if (!mkdtemp(pattern))
            fail("cannot make a temporary folder");
        root = pattern;
        for (const char *sub : kCopied)
            fs::copy(fs::path(VARDON_BUILT_SIM_ROOT) / sub, fs::path(root) / sub,
                     fs::copy_options::recursive);
        std::ofstream(fs::path(root) / "Config/Vessels" / (std::string(kCrowdClass) + ".cfg"))
            << kCrowdClassText;
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

OBJHANDLE create(standin::Sim &sim, const std::string &name, const std::string &cls,
                 const standin::VesselStart &start)
{
    std::string error;
    OBJHANDLE h = sim.createVessel(name, cls, start, &error);
    if (!h)
        fail("cannot make " + name + ": " + error);
    return h;
}

standin::VesselStart crowdStart(long i)
{
    standin::VesselStart s;
    const long n = i / 2;
    if (i % 2 == 0) {
        s.longitude_deg = kCrowdFirstLongitude_deg + kCrowdRowStep_deg * double(n % kCrowdRow);
        s.latitude_deg = kCrowdFirstLatitude_deg + kCrowdColumnStep_deg * double(n / kCrowdRow);
        return s;
    }
    const double a = kOrbitSpacing_rad * double(n);
    s.landed = false;
    s.rpos = _V(kOrbitRadius_m * std::cos(a), 0, kOrbitRadius_m * std::sin(a));
    s.rvel = _V(-kOrbitSpeed_mps * std::sin(a), 0, kOrbitSpeed_mps * std::cos(a));
    return s;
}

void check(bool ok, const char *what)
{
    if (!ok)
        fail(std::string("the benchmark's world is not as meant: ") + what);
}

// Puts the launcher on the mount the pilot's way: N, then its name in the box.
void mountLauncher(standin::Sim &sim)
{
    standin::tapKey(sim, OAPI_KEY_N);
    check(standin::confirmInputBox(sim, kLauncherName), "launcher taken by the box");
}

void hangTarget(standin::Sim &sim)
{
    standin::VesselStart s;
    s.longitude_deg = kTowerLongitude_deg + kTargetEast_deg;
    s.latitude_deg = kTowerLatitude_deg + kTargetNorth_deg;
    s.altitude_m = kTargetHeight_m;
    create(sim, kTargetName, kTargetClass, s);
}

std::unique_ptr<TowerWorld> g_tower;
std::unique_ptr<standin::Sim> g_crowd;
long g_crowd_count = -1;

} // namespace

const std::string &simRoot()
{
    static Folder folder;
    return folder.root;
}

std::string defaultScenario()
{
    return sim::scenarioPath(simRoot(), "");
}

void addCrowd(standin::Sim &sim, long count, const std::string &prefix)
{
    for (long i = 0; i < count; ++i)
        create(sim, prefix + std::to_string(i), kCrowdClass, crowdStart(i));
}

TowerWorld::TowerWorld(Duty duty, long crowd)
    : sim_(new standin::Sim(simRoot())), duty_(duty), crowd_(crowd)
{
    std::string error;
    if (!sim_->loadScenario(defaultScenario(), &error))
        fail(error);
    tower_ = sim_->focus();
    addCrowd(*sim_, crowd, "Crowd");
    switch (duty) {
    case Duty::Idle:
        break;
    case Duty::Holding:
    case Duty::Venting:
        mountLauncher(*sim_);
        break;
    case Duty::Tracking:
        hangTarget(*sim_);
        standin::tapKey(*sim_, OAPI_KEY_B);
        break;
    }
    sim_->step(kStep_s);
    // The venting switch: on for venting, off otherwise.
    if ((duty == Duty::Venting) == (record().venting_off != 0))
        standin::tapKey(*sim_, OAPI_KEY_V);
    sim_->step(kStep_s);
    const vardon &t = record();
    check((t.venting_off == 0) == (duty == Duty::Venting), "venting switch");
    check((t.catch_enabled == 1) == (duty == Duty::Tracking), "catch mode");
    check(t.catch_held == 0, "nothing caught");
    const OBJHANDLE mounted = sim_->vesselInterface(tower_)->GetAttachmentStatus(t.mount_attach);
    check((mounted == sim_->vesselByName(kLauncherName)) ==
              (duty == Duty::Holding || duty == Duty::Venting),
          "launcher on the mount");
}

VESSEL2 &TowerWorld::callbacks() const
{
    // The tower's class derives from VESSEL2; the host calls its callbacks through it.
    return *static_cast<VESSEL2 *>(sim_->vesselInterface(tower_));
}

const vardon &TowerWorld::record() const
{
    return *static_cast<const vardon *>(sim_->vesselInterface(tower_));
}

void TowerWorld::preStep(double dt)
{
    const double simt = sim_->simt() + dt;
    callbacks().clbkPreStep(simt, dt, sim_->mjd());
}

TowerWorld &towerWorld(Duty duty, long crowd)
{
    if (!g_tower || g_tower->duty() != duty || g_tower->crowd() != crowd) {
        dropWorld();
        g_tower.reset(new TowerWorld(duty, crowd));
    }
    return *g_tower;
}

standin::Sim &crowdWorld(long crowd)
{
    if (!g_crowd || g_crowd_count != crowd) {
        dropWorld();
        g_crowd.reset(new standin::Sim(simRoot()));
        addCrowd(*g_crowd, crowd, "Crowd");
        g_crowd_count = crowd;
    }
    return *g_crowd;
}

void dropWorld()
{
    g_tower.reset();
    g_crowd.reset();
    g_crowd_count = -1;
}

} // namespace bench
