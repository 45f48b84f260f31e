// A vessel class as its file Config/Vessels/NAME.cfg defines it.
#ifndef STANDIN_CLASSES_CLASSCONFIG_H
#define STANDIN_CLASSES_CLASSCONFIG_H

#include "OrbiterAPI.h"

#include <map>
#include <string>
#include <vector>

namespace standin
{

struct CfgAttachment {
    bool toparent = false;
    VECTOR3 pos = {{0, 0, 0}}, dir = {{0, 0, 1}}, rot = {{0, 1, 0}};
    std::string id;
};

struct ClassConfig {
    std::string name; // the class name the scenario used
    std::string file;
    std::map<std::string, std::string> items; // lower-case key -> value
    std::map<std::string, int> lines;         // lower-case key -> its line in the file
    std::map<std::string, std::string> keys;  // lower-case key -> as the file writes it
    std::vector<CfgAttachment> attachments;
    // Whether what cannot be meant in the file has been told (once per world).
    mutable bool told = false;

    // The value of a key, letter case ignored; null when absent.
    const std::string *find(const std::string &key) const;
    // The numbers of a numeric key (checked when the file was read); false when absent.
    bool numbers(const std::string &key, double *out, std::size_t n) const;
};

// Keys the host reads as numbers, with how many each holds.
struct NumericKey {
    const char *key;
    std::size_t count;
};
extern const NumericKey kNumericKeys[];
extern const std::size_t kNumericKeyCount;

// Keys the host reads as text, every one a class file may hold besides the numeric ones.
extern const char *const kTextKeys[];
extern const std::size_t kTextKeyCount;

// Every key a class file may hold that the host reads: the two tables, and any key looked
// up with ClassConfig::find so far, in their own spelling and sorted.
std::vector<std::string> classKeysRead();

// Lines of the file that cannot be meant, "<file>:<line>: <what>": keys the host does not
// read, a mass that is not positive, a negative thrust or Isp.
std::vector<std::string> classFileWarnings(const ClassConfig &cfg);

// Reads a class file. On failure error reads "<file>:<line>: <what>".
bool readClassConfig(const std::string &path, const std::string &cls, ClassConfig &out,
                     std::string &error);

} // namespace standin

#endif
