// The animations of one vessel.
#ifndef STANDIN_ANIMATION_ANIMATIONSET_H
#define STANDIN_ANIMATION_ANIMATIONSET_H

namespace standin {

class AnimationSet {
};

} // namespace standin

#endif
