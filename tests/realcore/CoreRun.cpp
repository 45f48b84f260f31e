#include "CoreRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace realcore
{

namespace
{

// Wall time a run may take before the simulator is killed, seconds: a flight of a minute of
// simulation takes well under this, however loaded the machine.
const char kWallBound_s[] = "150";
// The smallest window the simulator runs in: the tower behaves the same at every size.
const char kWindow[] = "1x1";
// Simulation time flown past a flight's end, seconds: the step that ends there is flown, and
// the pilot's last actions are played after it, before the session closes and saves.
const double kPastEnd_s = 0.5 * kStep_s;
// xvfb-run picks a free display by trying; runs started together can pick the same one.
const int kDisplayTries = 4;
// The simulator's exit codes when its module did not load (see the port's README).
const int kExitCrashed = 139;
const int kExitSymbolMissing = 127;
// Kept apart from the two codes above: judge reports this one as a timeout, not as a module that
// did not load.
const int kExitKilled = 124;
// How much of a long output a fault message shows, characters.
const std::size_t kShown = 6000;
const char kPilotMark[] = "vardon-pilot: ";
const char kModuleFile[] = "Modules/libvardon.so";

// Keeps the end of the text, where a failing program's last words are, and marks the cut with
// leading dots.
std::string tail(const std::string &text)
{
    return text.size() <= kShown ? text : "..." + text.substr(text.size() - kShown);
}

bool contains(const std::string &text, const char *what)
{
    return text.find(what) != std::string::npos;
}

// Runs the port's run.sh with args, its output into out and err; the exit code, or -1.
int runScript(const std::vector<std::string> &args, const std::string &out, const std::string &err)
{
    const pid_t pid = fork();
    if (pid < 0) {
        return -1;
    }
    // The child leaves only through execv or _exit; a plain exit would run the parent's exit
    // handlers and flush its copied output buffers a second time.
    if (pid == 0) {
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) {
            _exit(126);
        }
        // Set after the fork, so the test process keeps its own environment.
        setenv("ORBITER_TIMEOUT", kWallBound_s, 1);
        setenv("ORBITER_SIZE", kWindow, 1);
        unsetenv("ORBITER_LOG");
        std::vector<char *> argv;
        argv.push_back(const_cast<char *>("bash"));
        argv.push_back(const_cast<char *>(REALCORE_RUN_SH));
        for (const std::string &a : args) {
            argv.push_back(const_cast<char *>(a.c_str()));
        }
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv("/bin/bash", argv.data());
        _exit(126);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    // A death by signal is folded into the shell's convention: signal 11 gives 128 + 11 = 139,
    // which is kExitCrashed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void readPilot(CoreRun &run)
{
    std::istringstream in(run.log);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find(kPilotMark);
        if (at == std::string::npos) {
            continue;
        }
        // sizeof counts the closing null of kPilotMark, hence the -1.
        const char *text = line.c_str() + at + sizeof kPilotMark - 1;
        char *rest = nullptr;
        const double t = std::strtod(text, &rest);
        if (rest != text) {
            run.pilot.push_back({t, std::string(rest + (*rest == ' ' ? 1 : 0))});
        }
    }
}

// Names the fault of a finished run, if any.
void judge(CoreRun &run)
{
    const std::string output = "exit code " + std::to_string(run.exit_code) + "\n--- stderr\n" +
                               tail(run.err) + "\n--- stdout\n" + tail(run.out) +
                               "\n--- Orbiter.log\n" + tail(run.log);
    // The order of these tests matters: a loader message in stderr makes it an install fault
    // whatever the exit code, even 0, and the general test for a nonzero code must come after the
    // particular codes.
    if (contains(run.err, "Could not load vessel module") || contains(run.err, "symbol lookup") ||
        run.exit_code == kExitCrashed || run.exit_code == kExitSymbolMissing) {
        run.fault = Fault::Install;
        run.fault_text = "the simulator could not load or run the tower module " + run.folder +
                         "/" + kModuleFile + "\n" + output;
    } else if (run.exit_code == kExitKilled) {
        run.fault = Fault::Timeout;
        run.fault_text = std::string("the simulator ran past its bound of ") + kWallBound_s +
                         " s of wall time\n" + output;
    } else if (run.exit_code != 0) {
        run.fault = Fault::Core;
        run.fault_text = "the simulator failed\n" + output;
    } else if (run.pilot.empty() || run.pilot.front().text.rfind("playing", 0) != 0) {
        // Reached only with exit code 0: the simulator ended normally, but the first pilot line is
        // missing or does not begin with "playing".
        run.fault = Fault::Script;
        run.fault_text = "the Lua pilot did not start\n" + output;
    }
}

} // namespace

// Makes the missing parent folders first, since opening a file for writing does not, and replaces
// a file already there.
void writeFile(const std::string &path, const std::string &text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const char *faultName(Fault f)
{
    switch (f) {
    case Fault::None:
        return "no fault";
    case Fault::Install:
        return "build or install fault";
    case Fault::Timeout:
        return "the run did not end";
    case Fault::Display:
        return "no display for the simulator";
    case Fault::Core:
        return "the simulator failed";
    case Fault::Script:
        return "the pilot did not run";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new fault lacks its name.
    return "?";
}

std::string installedFolder()
{
    return REALCORE_INSTALLED;
}

std::string standinFolder()
{
    return REALCORE_STANDIN_ROOT;
}

std::string freshFolder(const std::string &name)
{
    const fs::path run = fs::path(REALCORE_RUNS) / name;
    fs::remove_all(run);
    fs::create_directories(run);
    fs::copy(REALCORE_INSTALLED, run / "Orbiter",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    return (run / "Orbiter").string();
}

CoreRun flyCore(const std::string &folder, const std::string &scenario, double end_s)
{
    CoreRun run;
    run.folder = folder;
    if (!fs::is_regular_file(fs::path(folder) / kModuleFile)) {
        run.fault = Fault::Install;
        run.fault_text = "no " + std::string(kModuleFile) + " in " + folder +
                         ": the module was not built or not installed (build the target "
                         "realcore_install); the simulator was not started";
        return run;
    }
    char limit[64];
    // Half a step past the end keeps the limit clear of the step boundary. With a step of 0.02 s,
    // for example, an end of 60 s gives --maxsimtime=60.010.
    std::snprintf(limit, sizeof limit, "--maxsimtime=%.3f", end_s + kPastEnd_s);
    char step[64];
    std::snprintf(step, sizeof step, "--fixedstep=%g", kStep_s);
    const std::string out = folder + "/../core.out", err = folder + "/../core.err";
    const auto t0 = std::chrono::steady_clock::now();
    // Only a display failure is tried again; any other outcome, good or bad, leaves the loop. Each
    // try overwrites the output files of the one before.
    for (int attempt = 0; attempt < kDisplayTries; ++attempt) {
        run.exit_code = runScript({folder, scenario, limit, step}, out, err);
        run.err = test_support::readBytes(err);
        if (!contains(run.err, "Xvfb failed to start")) {
            break;
        }
        run.fault = Fault::Display;
    }
    run.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    run.out = test_support::readBytes(out);
    run.log = test_support::readBytes(folder + "/Orbiter.log");
    run.saved = test_support::readBytes(folder + "/Scenarios/(Current state).scn");
    // The fault alone is not enough: after a failed first try and a good second one it still says
    // Display, while stderr, read anew, no longer holds the message.
    if (run.fault == Fault::Display && contains(run.err, "Xvfb failed to start")) {
        run.fault_text = "xvfb-run found no display in " + std::to_string(kDisplayTries) +
                         " tries\n" + tail(run.err);
        return run;
    }
    // Clears a Display fault left by an earlier try, because judge sets a fault but never resets
    // one.
    run.fault = Fault::None;
    readPilot(run);
    judge(run);
    return run;
}

// Makes script the only one named in the environment block: old Script lines there are dropped and
// the new one goes in just before END_ENVIRONMENT. Script lines outside the block stay, and a text
// without the block comes back with no script added.
std::string withScript(const std::string &scenario_text, const std::string &script)
{
    std::istringstream in(scenario_text);
    std::string out, line;
    bool environment = false;
    while (std::getline(in, line)) {
        const std::size_t first = line.find_first_not_of(" \t");
        const std::string word = first == std::string::npos ? "" : line.substr(first);
        if (word.rfind("BEGIN_ENVIRONMENT", 0) == 0) {
            environment = true;
        } else if (environment && word.rfind("END_ENVIRONMENT", 0) == 0) {
            out += "  Script " + script + "\n";
            environment = false;
        } else if (environment && word.rfind("Script ", 0) == 0) {
            continue;
        }
        out += line + "\n";
    }
    return out;
}

sim::RunResult flyStandin(const Flight &flight, const std::string &lua, const std::string &save)
{
    sim::Options o;
    o.root = standinFolder();
    o.scenario =
        flight.standin_file.empty() ? "Scenarios/" + flight.scenario + ".scn" : flight.standin_file;
    o.script = flight.script;
    o.end = flight.end_s;
    o.step = kStep_s;
    o.quiet = true;
    o.progress = false;
    o.save = save;
    o.lua = lua;
    return sim::runSimulation(o, stdout, stderr);
}

BothRuns flyBoth(const Flight &flight)
{
    BothRuns both;
    const std::string folder = freshFolder(flight.name);
    const std::string script = "VardonPilot/" + flight.name;
    const std::string saved = fs::path(folder).parent_path().string() + "/standin.scn";
    both.standin = flyStandin(flight, folder + "/Script/" + script + ".lua", saved);
    both.standin_saved = test_support::readBytes(saved);
    if (both.standin.status != 0) {
        both.core.fault = Fault::Script;
        both.core.fault_text = "vardon-sim could not play the flight: " + both.standin.error;
        return both;
    }
    const std::string scenario = "VardonPilot/" + flight.name;
    // A text given with the flight wins over the scenario file; flightOnFrom relies on this, as
    // its flights name no scenario.
    const std::string text =
        flight.core_text.empty()
            ? test_support::readBytes(folder + "/Scenarios/" + flight.scenario + ".scn")
            : flight.core_text;
    writeFile(folder + "/Scenarios/" + scenario + ".scn", withScript(text, script));
    both.core = flyCore(folder, scenario, flight.end_s);
    return both;
}

Flight flightOnFrom(const Flight &first, const BothRuns &flown, std::string name, double seconds,
                    const std::string &pilot)
{
    const std::string folder = (fs::path(REALCORE_RUNS) / first.name).string();
    Flight on{"", folder + "/rest.pilot", seconds, std::move(name)};
    writeFile(on.script, pilot);
    on.standin_file = folder + "/standin.scn";
    on.core_text = flown.core.saved;
    return on;
}

// The pointer leads into run.pilot, so it holds only while run lives and that list is unchanged;
// null means no line begins with prefix.
const PilotLine *firstLine(const CoreRun &run, const std::string &prefix)
{
    for (const PilotLine &l : run.pilot) {
        if (l.text.rfind(prefix, 0) == 0) {
            return &l;
        }
    }
    return nullptr;
}

// Gives the trimmed lines between the first line starting with "ship:" and its END, both left out.
// A missing ship and an empty block both give an empty list.
std::vector<std::string> shipLines(const std::string &scenario_text, const std::string &ship)
{
    std::vector<std::string> out;
    std::istringstream in(scenario_text);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        const std::size_t last = line.find_last_not_of(" \t\r");
        const std::string t =
            first == std::string::npos ? "" : line.substr(first, last - first + 1);
        if (!inside) {
            inside = t.rfind(ship + ":", 0) == 0;
        } else if (t == "END") {
            break;
        } else {
            out.push_back(t);
        }
    }
    return out;
}

std::string shipValue(const std::vector<std::string> &lines, const std::string &key)
{
    for (const std::string &l : lines) {
        // The key must be followed by a space or the line's end, so "POS" does not match "POSX 1".
        // For "PRPLEVEL 0:1.000000" the key PRPLEVEL gives "0:1.000000"; a key without a value
        // gives the same empty string as a missing key.
        if (l.rfind(key, 0) == 0 && (l.size() == key.size() || l[key.size()] == ' ')) {
            const std::size_t v = l.find_first_not_of(' ', key.size());
            return v == std::string::npos ? "" : l.substr(v);
        }
    }
    return "";
}

} // namespace realcore
