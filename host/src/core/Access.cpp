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

namespace
{
World *&g_current = detail::current_world;
} // namespace

void setCurrentWorld(World *w)
{
    g_current = w;
}

CurrentWorldScope::CurrentWorldScope(World *w) : previous_(g_current)
{
    g_current = w;
}
CurrentWorldScope::~CurrentWorldScope()
{
    g_current = previous_;
}

void log(const std::string &line)
{
    if (g_current)
        g_current->writeLog(line);
    else
        std::cerr << line << '\n';
}

} // namespace standin
