/*
 * Turns texture names into handles and back through one registry. A handle is the address of the
 * stored file name; no texture file is opened.
 */
#include "effects/ParticleTextures.h"

#include "standin/Visuals.h"

#include <map>
#include <memory>

namespace standin
{
namespace
{

constexpr const char *kTextureExtension = ".dds";

// file name -> the string object whose address is the handle
std::map<std::string, std::unique_ptr<std::string>> &registry()
{
    // Built on first use, so a registration made during static initialisation already finds it.
    static std::map<std::string, std::unique_ptr<std::string>> r;
    return r;
}

} // namespace

SURFHANDLE registerParticleTexture(const char *name)
{
    if (!name)
        return nullptr;
    const std::string file = std::string(name) + kTextureExtension;
    auto &slot = registry()[file];
    // A new name has just been given an empty slot by operator[]; a known name keeps its string,
    // and with it its handle.
    if (!slot)
        slot.reset(new std::string(file));
    return slot.get();
}

std::string particleTextureName(SURFHANDLE tex)
{
    // The handle is compared and not dereferenced, so an unknown or null one gives an empty name.
    for (const auto &entry : registry())
        if (entry.second.get() == tex)
            return *entry.second;
    return std::string();
}

} // namespace standin

SURFHANDLE oapiRegisterParticleTexture(char *name)
{
    return standin::registerParticleTexture(name);
}
