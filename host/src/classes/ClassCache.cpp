#include "classes/ClassCache.h"

#include "text/Text.h"

namespace standin
{

const ClassConfig *ClassCache::get(const std::string &cls, std::string &error)
{
    const std::string key = lower(cls);
    auto it = classes_.find(key);
    if (it == classes_.end()) {
        Entry e;
        // Scenarios written on Windows name classes in subfolders with backslashes.
        std::string file = cls;
        for (char &c : file)
            if (c == '\\')
                c = '/';
        e.ok = readClassConfig(root_ + "/Config/Vessels/" + file + ".cfg", cls, e.cfg, e.error);
        it = classes_.emplace(key, std::move(e)).first;
    }
    error = it->second.error;
    return it->second.ok ? &it->second.cfg : nullptr;
}

} // namespace standin
