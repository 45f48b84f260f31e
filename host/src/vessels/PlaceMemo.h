// Results about a vessel's place and turn that take trigonometry, kept with the exact inputs
// they were made from. A vessel that stands still, turns steadily, or is asked about several
// times in one step gives the same inputs bit for bit, and the kept result is then the one
// the trigonometry would give again; any other input, whichever path wrote it, makes it anew.
#ifndef STANDIN_VESSELS_PLACEMEMO_H
#define STANDIN_VESSELS_PLACEMEMO_H

#include "OrbiterAPI.h"

#include <cstring>
#include <type_traits>

namespace standin
{

// In is plain doubles without padding: it is compared bit for bit, so that +0 and -0, or
// two NaNs, count as different inputs, as they may give different results.
template <class In, class Out> class Memo
{
public:
    static_assert(std::is_trivially_copyable_v<In> && sizeof(In) % sizeof(double) == 0,
                  "inputs are compared as bytes");

    template <class Make> const Out &get(const In &in, Make make)
    {
        if (!made_ || std::memcmp(&in_, &in, sizeof in) != 0) {
            out_ = make();
            in_ = in;
            made_ = true;
        }
        return out_;
    }

private:
    In in_{};
    Out out_{};
    bool made_ = false;
};

// A landed vessel's place, and what pinning it there needs before the planet's turn.
struct SurfacePlace {
    double lng, lat, alt; // radians, radians, m
    MATRIX3 surf_rot;     // the vessel frame in horizon axes
    double radius;        // the planet's, m
};
struct PinnedPlace {
    VECTOR3 pos; // planet-fixed, m
    MATRIX3 rot; // the vessel frame in planet-fixed axes
};

// What a planet-fixed position gives: longitude and latitude (radians) and the horizon axes.
struct PlaceAt {
    double lng, lat;
    MATRIX3 horizon;
};

// A free vessel's turn rate (rad/s, vessel frame) over one step (s): a vessel left to
// itself turns at the same rate step after step.
struct TurnStep {
    VECTOR3 omega;
    double dt;
};

} // namespace standin

#endif
