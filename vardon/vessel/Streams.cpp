// Particle streams: liquid-oxygen venting, vent puffs and the launch plume. Their levels are
// members of the tower, which the host reads through the pointers handed over here.
#include "module/GraphicsClient.h"
#include "module/vardon.h"

#include <cstddef>
#include <iterator>

namespace
{
typedef PARTICLESTREAMSPEC Spec;

// Every record starts at level 0 and fades out fully; only the rest differs.
Spec Record(double srcsize_m, double srcrate_per_s, double v0_m_per_s, double srcspread,
            double lifetime_s, double growthrate_m_per_s, double atmslowdown, Spec::LTYPE ltype,
            Spec::LEVELMAP levelmap, double lmax, Spec::ATMSMAP atmsmap, double amin)
{
    const sdk::StreamFlags flags = 0;
    const double lmin = 0;
    const double amax = 1;
    return {flags,
            srcsize_m,
            srcrate_per_s,
            v0_m_per_s,
            srcspread,
            lifetime_s,
            growthrate_m_per_s,
            atmslowdown,
            ltype,
            levelmap,
            lmin,
            lmax,
            atmsmap,
            amin,
            amax,
            nullptr};
}

// Vapour glows, its opacity the square root of its level and the same in any air.
Spec Vapour(double srcsize_m, double srcrate_per_s, double v0_m_per_s, double srcspread,
            double lifetime_s, double growthrate_m_per_s, double atmslowdown)
{
    return Record(srcsize_m, srcrate_per_s, v0_m_per_s, srcspread, lifetime_s, growthrate_m_per_s,
                  atmslowdown, Spec::EMISSIVE, Spec::LVL_SQRT, 1, Spec::ATM_FLAT, 1);
}

// Vapour records; the B set serves an external graphics client: larger, faster-growing vapour.
const Spec base_vent_a = Vapour(0.5, 15, 0.5, 15, 2, 1.5, 0.4);
const Spec base_vent_b = Vapour(0.6, 15, 0.5, 15, 3, 3, 0.4);
const Spec side_vent_a = Vapour(0.3, 20, 5, 0.25, 2, 0.5, 0.75);
const Spec side_vent_b = Vapour(0.4, 20, 5, 0.25, 2, 1, 0.75);
const Spec puff_a = Vapour(0.5, 20, 8, 0.15, 1.2, 0.5, 1.25);
const Spec puff_b = Vapour(0.6, 20, 8, 0.15, 1.2, 1, 1.25);

struct VentStream {
    VECTOR3 pos; // m
    VECTOR3 dir;
    double vardon::*level;
    const Spec *without_client;
    const Spec *with_client;
};
const VentStream vent_streams[] = {
    {{{0, 22, 0}}, {{0, -1, 0}}, &vardon::vent_level, &base_vent_a, &base_vent_b},
    {{{0, 26, -2.55}}, {{0, 0, -1}}, &vardon::vent_level, &side_vent_a, &side_vent_b},
    {{{0, 90, -2.55}}, {{0, 0, -1}}, &vardon::vent_level, &side_vent_a, &side_vent_b},
    {{{0, 60, -4.55}}, {{0, 0, -1}}, &vardon::puff_level, &puff_a, &puff_b},
    {{{0, 114, -4.55}}, {{0, 0, -1}}, &vardon::puff_level, &puff_a, &puff_b},
};

// Vent puffs come rarer with a client: this is added to the draw threshold.
constexpr double puff_bias_with_client = 0.005;

// The plume: a glowing core and a smoke trail, both from below the mount. With a client the
// particles live longer and slow down less.
struct PlumeStream {
    Spec record;
    double tuned_lifetime_s;
    double tuned_atmslowdown;
    bool textured;
};
const PlumeStream plume_streams[] = {
    {Record(40, 10, 250, 1.3, 1.5, 16, 3, Spec::EMISSIVE, Spec::LVL_PSQRT, 1, Spec::ATM_PLOG, 1e-4),
     3, 2.5, false},
    {Record(30, 6, 250, 0.8, 0.8, 20, 3, Spec::DIFFUSE, Spec::LVL_PSQRT, 4, Spec::ATM_PLOG, 1e-4),
     1.6, 2.5, true},
};
const VECTOR3 plume_pos_m = {{0, -16, 0}};
const VECTOR3 plume_dir = {{0, -1, 0}};
const char plume_texture[] = "Contrail4";
} // namespace

void vardon::DefineVentStreams()
{
    const bool client = GraphicsClientPresent();
    for (const VentStream &s : vent_streams) {
        Spec record = client ? *s.with_client : *s.without_client;
        AddParticleStream(&record, s.pos, s.dir, &(this->*s.level));
    }
    if (client)
        puff_bias = puff_bias_with_client;
}

void vardon::DefinePlumeStreams()
{
    SURFHANDLE smoke_texture = oapiRegisterParticleTexture(const_cast<char *>(plume_texture));
    const bool client = GraphicsClientPresent();
    Spec records[std::size(plume_streams)];
    for (std::size_t i = 0; i < std::size(plume_streams); ++i) {
        records[i] = plume_streams[i].record;
        if (plume_streams[i].textured)
            records[i].tex = smoke_texture;
        if (client) {
            records[i].lifetime = plume_streams[i].tuned_lifetime_s;
            records[i].atmslowdown = plume_streams[i].tuned_atmslowdown;
        }
    }
    for (Spec &record : records)
        AddParticleStream(&record, plume_pos_m, plume_dir, &plume_level);
}
