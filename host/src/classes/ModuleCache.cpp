/*
 * Maps a module name to one remembered outcome, either a loaded library with its entry points or
 * an error text. get() answers repeats from that map, and a module pointer it gives stays valid
 * until the cache is destroyed, since no entry is removed before then.
 */
#include "classes/ModuleCache.h"

#include "classes/FolderName.h"
#include "core/Access.h"
#include "platform/DynamicLibrary.h"

namespace standin
{

ModuleCache::~ModuleCache()
{
    for (auto &e : loaded_)
        if (e.second.module && e.second.module->lib)
            dynlib::close(e.second.module->lib);
}

const VesselModule *ModuleCache::get(const std::string &name, std::string &error)
{
    auto found = loaded_.find(name);
    if (found != loaded_.end()) {
        error = found->second.error;
        return found->second.module.get();
    }
    // The entry is stored before the checks, so a refused name or failed load is remembered and
    // not tried again.
    Entry &e = loaded_[name];
    if (!staysInFolder(name)) {
        error = e.error = "the module name \"" + name + "\" reaches out of Modules";
        return nullptr;
    }
    const std::string file = root_ + "/Modules/" + slashed(name) + dynlib::moduleSuffix();
    void *lib = dynlib::open(file, e.error);
    if (lib) {
        auto m = std::make_unique<VesselModule>();
        m->name = name;
        m->file = file;
        m->lib = lib;
        m->init = reinterpret_cast<VESSEL *(*)(OBJHANDLE, int)>(dynlib::symbol(lib, "ovcInit"));
        m->exit = reinterpret_cast<void (*)(VESSEL *)>(dynlib::symbol(lib, "ovcExit"));
        m->version = reinterpret_cast<int (*)()>(dynlib::symbol(lib, "GetModuleVersion"));
        if (m->init) {
            if (!m->exit)
                warn(file + " exports no ovcExit: its vessel objects are never released");
            e.module = std::move(m);
        } else {
            e.error = file + " exports no ovcInit";
            // No module is stored for this library, so the destructor would not close it.
            dynlib::close(lib);
        }
    }
    error = e.error;
    return e.module.get();
}

} // namespace standin
