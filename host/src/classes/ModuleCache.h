// The vessel modules loaded from Modules/, each file once, released when the cache goes.
#ifndef STANDIN_CLASSES_MODULECACHE_H
#define STANDIN_CLASSES_MODULECACHE_H

#include "OrbiterAPI.h"

#include <map>
#include <memory>
#include <string>

class VESSEL;

namespace standin
{

struct VesselModule {
    std::string name, file;
    void *lib = nullptr;
    VESSEL *(*init)(OBJHANDLE, int) = nullptr;
    void (*exit)(VESSEL *) = nullptr;
    int (*version)() = nullptr;
};

class ModuleCache
{
public:
    explicit ModuleCache(const std::string &root) : root_(root) {}
    ~ModuleCache();
    ModuleCache(const ModuleCache &) = delete;
    ModuleCache &operator=(const ModuleCache &) = delete;

    // The module Modules/<name><suffix>, loaded on first use. Null with error set when the
    // file cannot be loaded or exports no ovcInit (asked again, the answer is the same).
    const VesselModule *get(const std::string &name, std::string &error);

private:
    struct Entry {
        std::unique_ptr<VesselModule> module;
        std::string error;
    };
    std::string root_;
    std::map<std::string, Entry> loaded_;
};

} // namespace standin

#endif
