#include "core/Access.h"

#include "VesselAPI.h"
#include "core/Active.h"

#include <iostream>

namespace standin
{

namespace detail
{
World *current_world = nullptr;
} // namespace detail

void setCurrentWorld(World *w)
{
    detail::current_world = w;
}

CurrentWorldScope::CurrentWorldScope(World *w) : previous_(detail::current_world)
{
    detail::current_world = w;
}
CurrentWorldScope::~CurrentWorldScope()
{
    detail::current_world = previous_;
}

void log(const std::string &line)
{
    if (World *w = currentWorld())
        w->writeLog(line);
    else
        std::cerr << line << '\n';
}

} // namespace standin
