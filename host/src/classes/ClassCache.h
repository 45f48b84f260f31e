// The class files read so far, each once per world.
#ifndef STANDIN_CLASSES_CLASSCACHE_H
#define STANDIN_CLASSES_CLASSCACHE_H

#include "classes/ClassConfig.h"

#include <map>
#include <string>

namespace standin
{

class ClassCache
{
public:
    explicit ClassCache(const std::string &root) : root_(root) {}
    // Config/Vessels/<cls>.cfg; null with error set when missing or bad.
    const ClassConfig *get(const std::string &cls, std::string &error);

private:
    struct Entry {
        bool ok = false;
        ClassConfig cfg;
        std::string error;
    };
    std::string root_;
    std::map<std::string, Entry> classes_; // by lower-case class name
};

} // namespace standin

#endif
