/*
 * Builds a scenario as one string in memory and writes it to disk in one go at the end. Each
 * vessel gets a name:class header, then a body that comes from its own clbkSaveState if it has a
 * VESSEL2 interface, or from writeDefaultState if not. Both get the same ScenarioWriter as their
 * handle, and w.saving points at that writer while the loop runs.
 */
#include "scenario/ScenarioSave.h"

#include "VesselAPI.h"
#include "core/Access.h"
#include "core/World.h"
#include "scenario/DefaultState.h"
#include "scenario/ScenarioLoad.h"
#include "text/Text.h"
#include "vessels/VesselRecord.h"

#include <fstream>

namespace standin
{

namespace
{
constexpr int kDateDecimals = 10; // a tenth of a millisecond
const char *const kSystem = "Sol";
} // namespace

void ScenarioWriter::item(const char *name, const char *value)
{
    // A line longer than the reader takes would make the file unreadable: it is cut to fit.
    const std::size_t fits = kLineCapacity - 1;
    // The indent and the separating blank count toward the limit of 255: a 10-letter name leaves
    // 255 - 2 - 10 - 1 = 242 characters for the value.
    std::string line = "  ";
    line += boundedText(name, fits);
    line += " ";
    line += boundedText(value, fits);
    if (line.size() > fits) {
        line.resize(fits);
        warn("Scenario line " + trim(line).substr(0, trim(line).find(' ')) + " cut to " +
             std::to_string(fits) + " characters");
    }
    text += line + "\n";
}

bool saveScenarioFrom(const World &w, const std::string &path, std::string &error)
{
    ScenarioWriter out;
    out.text = "BEGIN_DESC\n" + w.description + "END_DESC\n\nBEGIN_ENVIRONMENT\n  System " +
               kSystem + "\n  Date MJD " + fixed(w.mjd(), kDateDecimals) + "\nEND_ENVIRONMENT\n\n";
    if (const VesselRecord *f = w.find(w.focus()))
        out.text += "BEGIN_FOCUS\n  Ship " + f->name + "\nEND_FOCUS\n\n";
    out.text += "BEGIN_SHIPS\n";
    w.saving = &out;
    for (VesselRecord *v : w.vesselList()) {
        out.text += v->name + ":" + v->cls + "\n";
        if (VESSEL2 *v2 = v->iface2())
            v2->clbkSaveState(&out);
        else
            writeDefaultState(w, *v, &out);
        out.text += "END\n";
    }
    // The writer is a local of this call, so the world must not keep pointing at it.
    w.saving = nullptr;
    out.text += "END_SHIPS\n";
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    // The flush pushes buffered text out while its failure can still be reported; the destructor
    // would swallow it.
    if (!(file << out.text) || !file.flush()) {
        error = path + ": cannot write the scenario file";
        return false;
    }
    return true;
}

} // namespace standin
