/*
 * Lets a test run a simulation in its own process, getting the result as an object, or as a child
 * program, whose exit status and output come back through files in the scratch folder. A test
 * adjusts the options from quietRun and hands them to run; eventNames and inOrder then turn the
 * events of the result into names and check their sequence.
 */
#include "RunSupport.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace simtest
{

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        out.push_back(line);
    }
    return out;
}

sim::Options quietRun()
{
    sim::Options o;
    o.root = SIM_TEST_ROOT;
    o.quiet = true;
    o.progress = false;
    return o;
}

sim::RunResult run(const sim::Options &o, std::string *printed)
{
    // One temporary file takes both output arguments, so all the printed text ends up in a single
    // stream. It is appended to printed, behind whatever the string already holds.
    std::FILE *out = std::tmpfile();
    sim::RunResult r = sim::runSimulation(o, out, out);
    if (printed) {
        std::fflush(out);
        std::rewind(out);
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) {
            printed->append(buf, n);
        }
    }
    std::fclose(out);
    return r;
}

Program runProgram(const std::string &args, const Scratch &scratch)
{
    const std::string out = scratch.path("program.out"), err = scratch.path("program.err");
    // Double quotes mean the same to the POSIX shell and to cmd.exe; cmd's cd needs /d to
    // change drives as well.
#ifdef _WIN32
    const char *cd = "cd /d \"";
#else
    const char *cd = "cd \"";
#endif
    // The && keeps the runner from starting when the folder cannot be entered. args goes in
    // unquoted, so the shell splits it into words and a caller must quote an argument that holds
    // blanks.
    const std::string command = cd + std::string(SIM_TEST_ROOT) + "\" && \"" + SIM_TEST_RUNNER +
                                "\" " + args + " >\"" + out + "\" 2>\"" + err + "\"";
    const int raw = std::system(command.c_str());
    Program p;
#ifdef _WIN32
    p.status = raw;
#else
    // The raw value is a wait status, from which the exit code must be unpacked; -1 stands for a
    // shell that did not exit normally.
    p.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    p.out = readBytes(out);
    p.err = readBytes(err);
    return p;
}

std::vector<std::string> eventNames(const std::vector<sim::Event> &events)
{
    std::vector<std::string> names;
    for (const sim::Event &e : events) {
        if (e.event != "pilot") {
            names.push_back(e.event);
        }
    }
    return names;
}

bool inOrder(const std::vector<std::string> &have, const std::vector<std::string> &wanted,
             std::string &missing)
{
    std::size_t at = 0;
    for (const std::string &w : wanted) {
        while (at < have.size() && have[at] != w) {
            ++at;
        }
        if (at == have.size()) {
            missing = w;
            return false;
        }
        // Steps past the match, so one entry cannot serve two wanted names: {a, b} does not
        // satisfy {a, a}, while {a, b, a} does.
        ++at;
    }
    return true;
}

} // namespace simtest
