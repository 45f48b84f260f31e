/*
 * Builds a throwaway simulator directory that a test's world can be started on, and helps tests
 * write scenarios into it, attach vessels and pick one vessel's lines out of the log. The
 * constructor makes the directories first, then writes the class files and puts the module
 * binaries in place, so a world opened on the folder finds them together. The two free functions
 * work on a running world instead and touch no files.
 */
#include "SimFolder.h"

#include "Orbitersdk.h"

#include "standin/Sim.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
// The classes every test may use: a module class, cfg-only classes, and broken ones.
const struct {
    const char *file, *text;
} kClasses[] = {
    {"Probe.cfg", "; a class with a module\nModule = probe\nMass = 1500\n"
                  "BEGIN_ATTACHMENT\nC 0 0 5  0 0 1  0 1 0  CFGC\nEND_ATTACHMENT\n"},
    {"Rocket.cfg", "Mass = 1000 ; kg\nSize = 3\nPropellantResource1 = 500\nIsp = 2000\n"
                   "MaxMainThrust = 30000\nBEGIN_ATTACHMENT\nP 0 0 -5  0 0 -1  0 1 0  LP\n"
                   "C 0 0 5  0 0 1  0 1 0  NOSE\nEND_ATTACHMENT\n"},
    {"Block.cfg", "mass = 100\nBEGIN_ATTACHMENT\nP 0 -1 0  0 -1 0  0 0 1  UNDER\n"
                  "C 0 1 0  0 1 0  0 0 1  ON\nEND_ATTACHMENT\n"},
    {"Ghost.cfg", "Module = nowhere\nMass = 10\n"},
    {"NoInit.cfg", "Module = noinit\nMass = 10\n"},
    {"Climber.cfg", "Module = ../Modules/probe\nMass = 10\n"},
    {"CutHead.cfg", "Module = cuthead\nMass = 10\n"},
    {"CutHalf.cfg", "Module = cuthalf\nMass = 10\n"},
};

#ifdef _WIN32
const char *const kModuleSuffix = ".dll";
#else
const char *const kModuleSuffix = ".so";
#endif

// The target comes without a suffix; the platform's own is added here. No error code is passed, so
// a failed copy throws.
void copyModule(const char *from, const std::string &to)
{
    fs::copy_file(from, to + kModuleSuffix, fs::copy_options::overwrite_existing);
}

// The first bytes of a module, as a copy that stopped part-way leaves it.
void cutModule(const char *from, const std::string &to, std::size_t bytes)
{
    std::ifstream in(from, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(&head[0], static_cast<std::streamsize>(bytes));
    // A source shorter than the requested bytes gives a shorter file, not one padded with zeros.
    head.resize(static_cast<std::size_t>(in.gcount()));
    std::ofstream(to + kModuleSuffix, std::ios::binary | std::ios::trunc) << head;
}
} // namespace

SimFolder::SimFolder() : TestFolder("standin-core-")
{
    // Neither the copy nor the output stream below makes a directory, so Modules has to exist
    // before them.
    for (const char *d : {"Modules", "Config/Vessels", "Meshes", "Scenarios"})
        fs::create_directories(path(d));
    for (const auto &c : kClasses)
        write(std::string("Config/Vessels/") + c.file, c.text);
    copyModule(PROBE_MODULE, path("Modules/probe"));
    copyModule(NOINIT_MODULE, path("Modules/noinit"));
    cutModule(PROBE_MODULE, path("Modules/cuthead"), 1000);
    cutModule(PROBE_MODULE, path("Modules/cuthalf"), fs::file_size(PROBE_MODULE) / 2);
}

std::string SimFolder::scenario(const std::string &rel, const std::string &ships,
                                const std::string &focus, double mjd) const
{
    char date[64];
    std::snprintf(date, sizeof date, "%.6f", mjd);
    std::string text = "BEGIN_DESC\nA test.\nEND_DESC\n\nBEGIN_ENVIRONMENT\n  System Sol\n"
                       "  Date MJD " +
                       std::string(date) + "\nEND_ENVIRONMENT\n\n";
    if (!focus.empty())
        text += "BEGIN_FOCUS\n  Ship " + focus + "\nEND_FOCUS\n\n";
    // END_SHIPS follows directly, so the ship blocks must end with a newline of their own.
    text += "BEGIN_SHIPS\n" + ships + "END_SHIPS\n";
    return write(rel, text);
}

bool attachFirst(const standin::Sim &sim, OBJHANDLE parent, OBJHANDLE child)
{
    VESSEL *p = sim.vesselInterface(parent), *c = sim.vesselInterface(child);
    // The null checks come first and short-circuit, so a handle without an interface gives false.
    return p && c &&
           p->AttachChild(child, p->GetAttachmentHandle(false, 0), c->GetAttachmentHandle(true, 0));
}

std::vector<std::string> probeEvents(const standin::Sim &sim, OBJHANDLE h)
{
    char prefix[64];
    // The closing space belongs to the prefix: without it 0x10 would also match the lines of
    // 0x108.
    std::snprintf(prefix, sizeof prefix, "probe %p ", h);
    const std::string p = prefix;
    std::vector<std::string> out;
    for (const std::string &l : sim.logLines())
        if (l.compare(0, p.size(), p) == 0)
            out.push_back(l.substr(p.size()));
    return out;
}
