#include "SimFolder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace fs = std::filesystem;

namespace presentation_test
{
namespace
{

std::string NewRoot()
{
    static std::atomic<int> counter{0};
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "presentation-";
    if (info)
        name += std::string(info->test_suite_name()) + "-" + info->name();
    for (char &c : name)
        if (c == '/' || c == '\\')
            c = '_';
    return (fs::temp_directory_path() / (name + "-" + std::to_string(counter++))).string();
}

} // namespace

PresentationTest::PresentationTest() : root(NewRoot())
{
    fs::remove_all(root);
    for (const char *sub : {"Modules", "Config/Vessels", "Meshes", "Scenarios"})
        fs::create_directories(fs::path(root) / sub);
    const fs::path module(PRESENTATION_FIXTURE_MODULE);
    fs::copy_file(module, fs::path(root) / "Modules" / module.filename());
    WriteFile("Config/Vessels/fixture.cfg", "Module = " + module.stem().string() + "\n");
    WriteFile("Config/Vessels/plain.cfg", "Mass = 500\nSize = 2\n");
    sim.reset(new standin::Sim(root));
}

PresentationTest::~PresentationTest()
{
    sim.reset();
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string PresentationTest::WriteFile(const std::string &relative, const std::string &text) const
{
    const fs::path path = fs::path(root) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

std::string PresentationTest::ReadFile(const std::string &relative) const
{
    std::ifstream in(fs::path(root) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fixture::Record &PresentationTest::Fixture(OBJHANDLE h) const
{
    // The module the host has loaded from this folder, looked up without loading it again.
    const fs::path file = fs::path(PRESENTATION_FIXTURE_MODULE).filename();
#ifdef _WIN32
    HMODULE lib = GetModuleHandleA(file.string().c_str());
    auto recordOf = reinterpret_cast<fixture::RecordOfFn>(
        lib ? reinterpret_cast<void *>(GetProcAddress(lib, "FixtureRecord")) : nullptr);
#else
    const std::string module = (fs::path(root) / "Modules" / file).string();
    void *lib = dlopen(module.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    auto recordOf =
        reinterpret_cast<fixture::RecordOfFn>(lib ? dlsym(lib, "FixtureRecord") : nullptr);
    if (lib)
        dlclose(lib);
#endif
    fixture::Record *rec = recordOf ? recordOf(sim->vesselInterface(h)) : nullptr;
    if (!rec)
        throw std::runtime_error("not a vessel of the fixture module");
    return *rec;
}

OBJHANDLE PresentationTest::Create(const std::string &name, const std::string &cls)
{
    std::string error;
    OBJHANDLE h = sim->createVessel(name, cls, standin::VesselStart(), &error);
    EXPECT_NE(h, nullptr) << error;
    return h;
}

} // namespace presentation_test
