// Writing a world as a scenario file; a vessel's clbkSaveState gets this writer as its handle.
#ifndef STANDIN_SCENARIO_SCENARIOSAVE_H
#define STANDIN_SCENARIO_SCENARIOSAVE_H

#include <string>

namespace standin
{

class World;

struct ScenarioWriter {
    std::string text;
    void item(const char *name, const char *value);
};

// The whole file is built first, so a failure leaves no half-written scenario behind
// when the file cannot be created; error names the file.
bool saveScenarioFrom(const World &w, const std::string &path, std::string &error);

} // namespace standin

#endif
