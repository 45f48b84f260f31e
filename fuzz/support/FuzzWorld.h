// What every fuzz target stands on: a simulator folder of its own for the process, one
// world in it that lives as long as the process (the tower module is loaded once), and the
// checks that a world never holds a number that is not finite where a pilot would see it.
#ifndef VARDON_FUZZ_SUPPORT_FUZZWORLD_H
#define VARDON_FUZZ_SUPPORT_FUZZWORLD_H

#include "Require.h"
#include "standin/Sim.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace fuzz
{

// The folder: Modules/ with the built tower module, Config/Vessels/ with the add-on's
// classes, Meshes/quellin/vardon.msh a small stand-in of the tower mesh (the real one takes
// tens of milliseconds to read), Scenarios/. Made on first use, removed at exit.
const std::string &simRoot();
// Writes a file below the root (folders made as needed); returns its full path.
std::string writeFile(const std::string &relative, const std::string &bytes);
std::string writeFile(const std::string &relative, const uint8_t *data, size_t size);

// A world for one input, gone with it: what an input leaves behind (log lines, loaded
// libraries) cannot hide a leak or a fault of the next.
std::unique_ptr<standin::Sim> newWorld();

// Loads a scenario text written to Scenarios/<file>; false when the host refuses it.
bool loadScenarioText(standin::Sim &sim, const std::string &text,
                      const std::string &file = "fuzz.scn");

// A scenario by night of a tower "Tower" with these lines of its own (the focus), a launcher
// "Rocket" on its mount (or beside it) and a returner "Booster" 285 m above it.
std::string towerScenario(const std::string &tower_lines = "", bool rocket_on_mount = true);

// Every vessel's position, velocity and attachment points, every animation state and every
// stream level of every vessel in the world are finite; each tower's HUD lines fit their
// buffer.
void checkWorld(standin::Sim &sim);

// Steps the world a few frames, checking it after each.
void stepAndCheck(standin::Sim &sim, int frames = 3, double dt = 0.1);

// Reads bytes from a fuzz input in order; past the end it gives zeros.
class Input
{
public:
    Input(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    uint8_t nextByte();
    uint32_t nextWord();
    // Up to max bytes, ending after a NUL or the input's end.
    std::string nextText(size_t max);

private:
    const uint8_t *data_;
    size_t size_;
    size_t pos_ = 0;
};

} // namespace fuzz

#endif
