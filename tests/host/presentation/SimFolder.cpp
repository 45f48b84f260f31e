/*
 * Fills a simulator folder with the fixture module and two vessel classes, then creates the world
 * in it. The folder must be complete before the world starts, and the world goes first on the way
 * out. Records are read from the module copy that the world has already loaded.
 */
#include "SimFolder.h"

#include <filesystem>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace fs = std::filesystem;

namespace presentation_test
{
PresentationTest::PresentationTest() : folder("presentation-")
{
    const fs::path root(folder.root());
    for (const char *sub : {"Modules", "Config/Vessels", "Meshes", "Scenarios"})
        fs::create_directories(root / sub);
    const fs::path module(PRESENTATION_FIXTURE_MODULE);
    fs::copy_file(module, root / "Modules" / module.filename());
    folder.write("Config/Vessels/fixture.cfg", "Module = " + module.stem().string() + "\n");
    folder.write("Config/Vessels/plain.cfg", "Mass = 500\nSize = 2\n");
    sim.reset(new standin::Sim(folder.root()));
}

PresentationTest::~PresentationTest()
{
    // The world, and with it the module, goes before its folder.
    sim.reset();
}

fixture::Record &PresentationTest::recordFor(OBJHANDLE h) const
{
    // The module the host has loaded from this folder, looked up without loading it again.
    const fs::path file = fs::path(PRESENTATION_FIXTURE_MODULE).filename();
#ifdef _WIN32
    HMODULE lib = GetModuleHandleA(file.string().c_str());
    auto recordOf = reinterpret_cast<fixture::RecordOfFn>(
        lib ? reinterpret_cast<void *>(GetProcAddress(lib, "FixtureRecord")) : nullptr);
#else
    const std::string module = (fs::path(folder.root()) / "Modules" / file).string();
    // RTLD_NOLOAD gives a handle only if this copy is already loaded, so the record comes from the
    // instance the host uses, not from a second one with its own state.
    void *lib = dlopen(module.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    auto recordOf =
        reinterpret_cast<fixture::RecordOfFn>(lib ? dlsym(lib, "FixtureRecord") : nullptr);
    // The lookup took its own reference; the host's reference keeps recordOf valid after this.
    if (lib)
        dlclose(lib);
#endif
    fixture::Record *rec = recordOf ? recordOf(sim->vesselInterface(h)) : nullptr;
    if (!rec)
        throw std::runtime_error("not a vessel of the fixture module");
    return *rec;
}

OBJHANDLE PresentationTest::createVessel(const std::string &name, const std::string &cls)
{
    std::string error;
    OBJHANDLE h = sim->createVessel(name, cls, standin::VesselStart(), &error);
    // This does not stop the test: a null handle is still returned, so callers check it before
    // use.
    EXPECT_NE(h, nullptr) << error;
    return h;
}

} // namespace presentation_test
