/*
 * Reads a class file at the first request and keeps the outcome, failures included, under the
 * lower-case name, so a file changed later is not read again by the same cache.
 */
#include "classes/ClassCache.h"

#include "classes/FolderName.h"
#include "text/Text.h"

namespace standin
{

const ClassConfig *ClassCache::get(const std::string &cls, std::string &error)
{
    const std::string key = lower(cls);
    auto it = classes_.find(key);
    if (it == classes_.end()) {
        Entry e;
        if (staysInFolder(cls)) {
            e.ok = readClassConfig(root_ + "/Config/Vessels/" + slashed(cls) + ".cfg", cls, e.cfg,
                                   e.error);
        } else {
            e.ok = false;
            e.error = "the class name \"" + cls + "\" reaches out of Config/Vessels";
        }
        it = classes_.emplace(key, std::move(e)).first;
    }
    error = it->second.error;
    // The pointer stays good as long as the cache does: map entries do not move and none is
    // erased.
    return it->second.ok ? &it->second.cfg : nullptr;
}

} // namespace standin
