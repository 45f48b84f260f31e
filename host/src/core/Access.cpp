/*
 * Keeps one process-wide pointer to the active world and sends log lines to that world's log.
 */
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
    // Scopes may nest: each puts back the world it found, null included.
    detail::current_world = previous_;
}

namespace
{
void write(const std::string &line, bool warning)
{
    // With no world active, the line goes to stderr and the warning flag is dropped.
    if (World *w = currentWorld())
        w->writeLog(line, warning);
    else
        std::cerr << line << '\n';
}
} // namespace

void log(const std::string &line)
{
    write(line, false);
}

void warn(const std::string &line)
{
    write(line, true);
}

} // namespace standin
