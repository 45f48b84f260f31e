// Which world the oapi* functions act on. Only the driver switches it.
#ifndef STANDIN_CORE_ACTIVE_H
#define STANDIN_CORE_ACTIVE_H

namespace standin
{

class World;

void setCurrentWorld(World *w);

// Makes a world current for a scope (loading a scenario into a fresh world, destroying an
// old one) and restores the previous one after.
class CurrentWorldScope
{
public:
    explicit CurrentWorldScope(World *w);
    ~CurrentWorldScope();
    CurrentWorldScope(const CurrentWorldScope &) = delete;
    CurrentWorldScope &operator=(const CurrentWorldScope &) = delete;

private:
    World *previous_;
};

} // namespace standin

#endif
