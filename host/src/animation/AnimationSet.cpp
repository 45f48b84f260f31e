#include "animation/AnimationSet.h"

#include "math/Vec.h"

#include <algorithm>

namespace standin
{
namespace
{

// Progress of a component through its own range. A component whose range is empty
// jumps at its state (instead of dividing by zero).
double progress(const AnimationComponent &c, double s)
{
    if (c.state1 == c.state0)
        return s >= c.state1 ? 1.0 : 0.0;
    const double lo = std::min(c.state0, c.state1), hi = std::max(c.state0, c.state1);
    return (std::clamp(s, lo, hi) - c.state0) / (c.state1 - c.state0);
}

// The scale factor of one axis at progress u: 1 at u = 0, `scale` at u = 1.
double scaleAt(double scale, double u)
{
    return 1.0 + u * (scale - 1.0);
}

// Relative scale between two progress values; a part modelled at zero size cannot be
// scaled relative to itself, so it is left as modelled.
double scaleRatio(double scale, double u, double u0)
{
    const double base = scaleAt(scale, u0);
    return base == 0.0 ? 1.0 : scaleAt(scale, u) / base;
}

Affine motion(const MGROUP_TRANSFORM &t, double u, double u0)
{
    const double du = u - u0;
    switch (t.Type()) {
    case MGROUP_TRANSFORM::ROTATE: {
        const auto &r = static_cast<const MGROUP_ROTATE &>(t);
        return affine::rotation(r.ref, r.axis, du * r.angle);
    }
    case MGROUP_TRANSFORM::TRANSLATE: {
        const auto &m = static_cast<const MGROUP_TRANSLATE &>(t);
        return affine::translation(du * m.shift);
    }
    case MGROUP_TRANSFORM::SCALE: {
        const auto &sc = static_cast<const MGROUP_SCALE &>(t);
        return affine::scaling(sc.ref,
                               _V(scaleRatio(sc.scale.x, u, u0), scaleRatio(sc.scale.y, u, u0),
                                  scaleRatio(sc.scale.z, u, u0)));
    }
    default:
        return affine::identity();
    }
}

// The first of the transform's groups in this mesh that is count or above.
bool firstFrom(const MGROUP_TRANSFORM &t, UINT mesh, std::size_t count, UINT &group)
{
    if (t.mesh != mesh || !t.grp)
        return false;
    for (UINT i = 0; i < t.ngrp; ++i)
        if (t.grp[i] >= count) {
            group = t.grp[i];
            return true;
        }
    return false;
}

// A transform without a group list moves its whole mesh; an empty list moves no group.
bool moves(const MGROUP_TRANSFORM &t, UINT mesh, UINT group)
{
    if (t.mesh != mesh)
        return false;
    if (!t.grp)
        return true;
    return std::find(t.grp, t.grp + t.ngrp, group) != t.grp + t.ngrp;
}

} // namespace

UINT AnimationSet::create(double initial_state)
{
    Animation a;
    a.initial_state = initial_state;
    a.state = initial_state;
    anims_.push_back(a);
    return static_cast<UINT>(anims_.size() - 1);
}

ANIMATIONCOMPONENT_HANDLE AnimationSet::addComponent(UINT anim, double state0, double state1,
                                                     MGROUP_TRANSFORM *trans,
                                                     ANIMATIONCOMPONENT_HANDLE parent)
{
    if (anim >= anims_.size() || !trans)
        return nullptr;
    const AnimationComponent *p = nullptr;
    for (const auto &c : components_)
        if (c.get() == parent)
            p = c.get();
    components_.push_back(std::unique_ptr<AnimationComponent>(
        new AnimationComponent{anim, state0, state1, trans, p}));
    anims_[anim].components.push_back(components_.back().get());
    return components_.back().get();
}

Affine AnimationSet::componentPose(const AnimationComponent &c) const
{
    const Animation &a = anims_[c.anim];
    const Affine own = motion(*c.trans, progress(c, a.state), progress(c, a.initial_state));
    return c.parent ? affine::compose(componentPose(*c.parent), own) : own;
}

Affine AnimationSet::groupTransform(UINT mesh, UINT group) const
{
    // Animation by animation; within one, the components in the order added when the
    // state has grown from its initial value and in reverse when it has shrunk, as the
    // simulator applies them on the way there.
    Affine pose = affine::identity();
    for (const Animation &a : anims_) {
        const bool shrunk = a.state < a.initial_state;
        const std::size_t n = a.components.size();
        for (std::size_t i = 0; i < n; ++i) {
            const AnimationComponent &c = *a.components[shrunk ? n - 1 - i : i];
            if (moves(*c.trans, mesh, group))
                pose = affine::compose(componentPose(c), pose);
        }
    }
    return pose;
}

bool AnimationSet::groupFrom(UINT mesh, std::size_t count, UINT &group) const
{
    for (const auto &c : components_)
        if (firstFrom(*c->trans, mesh, count, group))
            return true;
    return false;
}

} // namespace standin
