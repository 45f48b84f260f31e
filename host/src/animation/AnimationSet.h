// The animations of one vessel: states, components and the pose they give each mesh group.
#ifndef STANDIN_ANIMATION_ANIMATIONSET_H
#define STANDIN_ANIMATION_ANIMATIONSET_H

#include "OrbiterAPI.h"
#include "animation/Affine.h"

#include <memory>
#include <vector>

namespace standin
{

struct AnimationComponent {
    UINT anim;
    double state0, state1;
    MGROUP_TRANSFORM *trans; // the module's, lives as long as the vessel
    const AnimationComponent *parent;
};

struct Animation {
    double initial_state = 0;
    double state = 0;
    std::vector<const AnimationComponent *> components; // in the order added
};

class AnimationSet
{
public:
    UINT create(double initial_state);
    // Null for an unknown animation or a null transform. A parent that is not one of this
    // vessel's components is taken as no parent.
    ANIMATIONCOMPONENT_HANDLE addComponent(UINT anim, double state0, double state1,
                                           MGROUP_TRANSFORM *trans,
                                           ANIMATIONCOMPONENT_HANDLE parent);
    // Stores the state as given; false for an unknown animation. Inline: a module sets its
    // animations many times a step.
    bool set(UINT anim, double state)
    {
        if (anim >= anims_.size())
            return false;
        anims_[anim].state = state;
        return true;
    }

    std::size_t size() const { return anims_.size(); }
    const Animation *get(UINT anim) const { return anim < anims_.size() ? &anims_[anim] : 0; }

    // Where the animations have moved a group from its pose in the mesh file. The mesh
    // need not exist yet: components may be defined before their mesh is added.
    Affine groupTransform(UINT mesh, UINT group) const;
    // The first group, counting from count, that a component moves in this mesh; false
    // when every group it moves is below count.
    bool groupFrom(UINT mesh, std::size_t count, UINT &group) const;

private:
    // What a component shows now relative to the animation's initial state, in the frame
    // its parent has moved.
    Affine componentPose(const AnimationComponent &c) const;

    std::vector<Animation> anims_;
    std::vector<std::unique_ptr<AnimationComponent>> components_;
};

class VesselRecord;

// Logs a warning when an animation of the vessel moves a group that its mesh mesh (loaded,
// with its groups) does not have; a mesh that could not be read has been logged already.
void warnMissingGroups(const VesselRecord &rec, UINT mesh);

} // namespace standin

#endif
