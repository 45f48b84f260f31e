/*
 * Supplies worlds to the fuzz targets and checks them. The first use of simRoot() or writeFile()
 * builds one temporary folder, and newWorld() puts a fresh Sim on that same folder at each call. A
 * target then loads a scenario and steps it, while checkWorld() reads the state back and ends the
 * process through require() on a bad value. Input separately cuts the fuzz bytes into choices,
 * keys and texts.
 */
#include "FuzzWorld.h"

#include "FixtureMesh.h"
#include "standin/Controls.h"
#include "standin/Visuals.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace fuzz
{
namespace
{
// Classes of the add-on that the scenarios below fly.
const char *const kAddonClasses[] = {"vardon", "VardonLauncher", "VardonReturner"};

// Every HUD line is formatted into a buffer of this size, terminator included.
constexpr size_t kHudLineBuffer = 256;

// HUD surfaces of the usual shapes: plain, wide, tall.
struct HudSize {
    int width, height;
};
const HudSize kHudSizes[] = {{1024, 768}, {1024, 576}, {1280, 1024}};
constexpr int kHudModeSurface = 2;

// Owns the directory named by root_. Destroying a copy would delete it under the other, so
// theFolder() holds the one instance.
class Folder
{
public:
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "vardon-fuzz-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, so the string must be writable
        // and end in them.
        require(mkdtemp(pattern.data()) != nullptr, "cannot make the fuzz folder", pattern);
        root_ = pattern;
        const fs::path root(root_);
        for (const char *sub : {"Modules", "Config/Vessels", "Meshes/quellin", "Scenarios"})
            fs::create_directories(root / sub);
        // A link, not a copy: the loader knows a library by the file behind its path, so opening
        // this one gives the module newWorld() pinned, not a second mapping. A relative target
        // would be resolved from Modules/, so the built path must be absolute.
        fs::create_symlink(VARDON_BUILT_MODULE,
                           root / "Modules" / fs::path(VARDON_BUILT_MODULE).filename());
        for (const char *cls : kAddonClasses) {
            const std::string file = std::string(cls) + ".cfg";
            fs::copy_file(fs::path(VARDON_ADDON_DIR) / "Config" / "Vessels" / file,
                          root / "Config" / "Vessels" / file);
        }
        std::ofstream(root / "Meshes" / "quellin" / "vardon.msh", std::ios::binary)
            << vardon_test::fixtureMeshText();
    }
    ~Folder()
    {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing, and remove_all deletes the
        // module's link without following it.
        fs::remove_all(root_, ignored);
    }
    const std::string &root() const { return root_; }

private:
    std::string root_;
};

Folder &theFolder()
{
    static Folder folder;
    return folder;
}

bool allFinite(const VECTOR3 &v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void checkVessel(standin::Sim &sim, OBJHANDLE h)
{
    standin::VesselInfo info;
    require(standin::vesselInfo(sim, h, info), "a listed vessel has no record");
    require(allFinite(info.global_pos), "a vessel's position is not finite", info.name);
    require(allFinite(info.global_vel), "a vessel's velocity is not finite", info.name);
    for (double m : info.rotation.data)
        require(std::isfinite(m), "a vessel's orientation is not finite", info.name);
    for (const standin::AttachmentInfo &a : info.attachments)
        require(allFinite(a.pos) && allFinite(a.dir) && allFinite(a.rot),
                "an attachment point is not finite", info.name + " " + a.id);
    for (const standin::AnimationInfo &a : standin::animations(sim, h))
        require(std::isfinite(a.state), "an animation state is not finite", info.name);
    for (const standin::StreamInfo &s : standin::streams(sim, h))
        require(std::isfinite(s.level), "a stream level is not finite", info.name);
}

void checkHud(standin::Sim &sim)
{
    for (const HudSize &size : kHudSizes) {
        const standin::HudRecord hud =
            standin::drawHUD(sim, size.width, size.height, kHudModeSurface);
        // The terminator needs a byte too: 255 characters pass, 256 fail.
        for (const standin::HudText &t : hud.texts)
            require(t.text.size() < kHudLineBuffer, "a HUD line overruns its buffer", t.text);
    }
}
} // namespace

const std::string &simRoot()
{
    return theFolder().root();
}

std::string writeFile(const std::string &relative, const std::string &bytes)
{
    // A relative path that began with a slash would replace the root here instead of extending it.
    const fs::path path = fs::path(simRoot()) / relative;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the semicolon, so the file is complete before its path is
    // returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string writeFile(const std::string &relative, const uint8_t *data, size_t size)
{
    return writeFile(relative, std::string(reinterpret_cast<const char *>(data), size));
}

std::unique_ptr<standin::Sim> newWorld()
{
    // The fuzzer counts coverage in the module's own counters, so the module stays mapped for
    // the process's life, as it does in the simulator: each world's unload only drops a
    // reference.
    static void *const pinned = dlopen(VARDON_BUILT_MODULE, RTLD_NOW | RTLD_LOCAL);
    require(pinned != nullptr, "cannot load the tower module", VARDON_BUILT_MODULE);
    return std::make_unique<standin::Sim>(simRoot());
}

bool loadScenarioText(standin::Sim &sim, const std::string &text, const std::string &file)
{
    return sim.loadScenario(writeFile("Scenarios/" + file, text));
}

// tower_lines lands inside the Tower block and needs no final newline; an END line in it closes
// the block early. Without the ATTACHED line the Rocket stands 0.0014204 degrees of longitude
// away, about 150 m. The date's .93 is about 22:19 UT, close to local midnight at 24.5 east. RPOS
// does not turn with the planet, so it fits the tower at this date only; RVEL, about 441 m/s,
// matches the ground's own speed there.
std::string towerScenario(const std::string &tower_lines, bool rocket_on_mount)
{
    // Night at the tower, so that its lights come on; the returner 285 m above the tower.
    return "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 60676.93\nEND_ENVIRONMENT\n"
           "BEGIN_FOCUS\n  Ship Tower\nEND_FOCUS\n"
           "BEGIN_SHIPS\n"
           "Tower:vardon\n  STATUS Landed Earth\n  POS 24.5000000 18.2500000\n  HEADING 0.00\n" +
           tower_lines +
           "\nEND\n"
           "Rocket:VardonLauncher\n  STATUS Landed Earth\n  POS 24.5014204 18.2500000\n"
           "  HEADING 0.00\n  PRPLEVEL 0:1.000000\n" +
           (rocket_on_mount ? "  ATTACHED 0:0,Tower\n" : "") +
           "END\n"
           "Booster:VardonReturner\n  STATUS Orbiting Earth\n"
           "  RPOS -1128981.081129 1995264.660010 5944543.681252\n"
           "  RVEL -433.564609 0.000000 -82.342105\n"
           "  AROT -18.554047 -10.206429 -138.403634\n  PRPLEVEL 0:1.000000\nEND\n"
           "END_SHIPS\n";
}

void checkWorld(standin::Sim &sim)
{
    for (OBJHANDLE h : sim.vessels())
        checkVessel(sim, h);
    checkHud(sim);
}

// Checks once before the first step, so bad numbers from loading are not blamed on stepping: 3
// frames make 4 checks.
void stepAndCheck(standin::Sim &sim, int frames, double dt)
{
    checkWorld(sim);
    for (int i = 0; i < frames; ++i) {
        sim.step(dt);
        checkWorld(sim);
    }
}

uint8_t Input::nextByte()
{
    return pos_ < size_ ? data_[pos_++] : 0;
}

// The first byte is the highest: 01 02 03 04 gives 0x01020304, and a lone last byte AB gives
// 0xAB000000.
uint32_t Input::nextWord()
{
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i)
        w = (w << 8) | nextByte();
    return w;
}

// A NUL is consumed but not returned; stopping at max leaves the next byte unread. From "ab", NUL,
// "c", a max of 300 gives "ab" and leaves "c", while a max of 2 gives "ab" and leaves the NUL.
std::string Input::nextText(size_t max)
{
    std::string out;
    while (!empty() && out.size() < max) {
        const char c = static_cast<char>(nextByte());
        if (c == '\0')
            break;
        out += c;
    }
    return out;
}

} // namespace fuzz
