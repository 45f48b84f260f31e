// Particle streams, spot lights and beacons as the host reads them every frame.
#include "SimFolder.h"
#include "standin/Visuals.h"

#include <cstring>

namespace
{

class Effects : public presentation_test::PlainVesselTest
{
};

TEST_F(Effects, StreamLevelFollowsThePointedToValueAndTheRecordIsCopied)
{
    char name[] = "Contrail4";
    // Registered without an extension; the name read back below carries .dds.
    const SURFHANDLE tex = oapiRegisterParticleTexture(name);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(oapiRegisterParticleTexture(name), tex) << "one handle per name";
    EXPECT_EQ(standin::particleTextureName(tex), "Contrail4.dds");

    PARTICLESTREAMSPEC spec;
    std::memset(&spec, 0, sizeof spec);
    spec.srcsize = 4;
    spec.srcrate = 20;
    spec.levelmap = PARTICLESTREAMSPEC::LVL_PSQRT;
    spec.tex = tex;
    // The stream is given this variable's address, so it has to outlive the steps that read it.
    double level = 0;
    const PSTREAM_HANDLE ps = iface(h).AddParticleStream(&spec, _V(1, 2, 3), _V(0, -1, 0), &level);
    ASSERT_NE(ps, nullptr);
    spec.srcsize = 99; // the host keeps its own copy

    // The level comes back as set, not passed through the level map: 0.75 stays 0.75. The closing
    // 0 shows that a stream which stops emitting is still listed.
    for (double value : {0.0, 0.75, 1.0, 0.0}) {
        level = value;
        sim->step(0.1);
        const std::vector<standin::StreamInfo> s = standin::streams(*sim, h);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].level, value);
        EXPECT_EQ(s[0].emitting, value > 0);
        EXPECT_EQ(s[0].handle, ps);
        EXPECT_EQ(s[0].spec.srcsize, 4);
        EXPECT_EQ(s[0].spec.levelmap, PARTICLESTREAMSPEC::LVL_PSQRT);
        EXPECT_EQ(s[0].texture, "Contrail4.dds");
        EXPECT_EQ(s[0].pos.z, 3);
        EXPECT_EQ(s[0].dir.y, -1);
    }
}

TEST_F(Effects, StreamsSwitchedOffMakeNothingAndGiveNoHandle)
{
    // As the simulator with particle streams off in its settings, or without a graphics
    // client: the call returns null and the vessel goes on without a stream.
    sim->setParticleStreams(false);
    PARTICLESTREAMSPEC spec;
    std::memset(&spec, 0, sizeof spec);
    // At full level, so a missing stream can only come from the switch.
    double level = 1;
    EXPECT_EQ(iface(h).AddParticleStream(&spec, _V(0, 0, 0), _V(0, -1, 0), &level), nullptr);
    sim->step(0.1);
    EXPECT_TRUE(standin::streams(*sim, h).empty());
    sim->setParticleStreams(true);
    // The same record is accepted once streams are on again, so the earlier null was not due to
    // its contents.
    EXPECT_NE(iface(h).AddParticleStream(&spec, _V(0, 0, 0), _V(0, -1, 0), &level), nullptr);
}

TEST_F(Effects, SpotLightKeepsItsParametersAndStartsActive)
{
    // Three different colours, so a mix-up of diffuse, specular and ambient shows in the checks
    // below.
    const COLOUR4 white = {1, 1, 1, 0}, dim = {0.5f, 0.5f, 0.5f, 0}, none = {0, 0, 0, 0};
    LightEmitter *l = iface(h).AddSpotLight(_V(0, 140, -20), _V(0, -1, 0), 300, 1e-3, 1e-4, 1e-5,
                                            0.4, 0.8, white, dim, none);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->IsActive());
    std::vector<standin::SpotLightInfo> lights = standin::spotLights(*sim, h);
    ASSERT_EQ(lights.size(), 1u);
    const standin::SpotLightInfo &s = lights[0];
    EXPECT_EQ(s.light, l);
    EXPECT_EQ(s.pos.y, 140);
    EXPECT_EQ(s.dir.y, -1);
    EXPECT_EQ(s.range, 300);
    EXPECT_EQ(s.att0, 1e-3);
    EXPECT_EQ(s.att1, 1e-4);
    EXPECT_EQ(s.att2, 1e-5);
    EXPECT_EQ(s.umbra, 0.4);
    EXPECT_EQ(s.penumbra, 0.8);
    EXPECT_EQ(s.diffuse.r, 1.0f);
    EXPECT_EQ(s.specular.g, 0.5f);
    EXPECT_EQ(s.ambient.b, 0.0f);
    EXPECT_TRUE(s.active);
    l->Activate(false);
    EXPECT_FALSE(l->IsActive());
    // The list is fetched anew, because the earlier one is a snapshot taken while the light was
    // on.
    EXPECT_FALSE(standin::spotLights(*sim, h)[0].active);
}

// The beacon is handed over as a pointer to the caller's record, which itself points to position
// and colour. All three must stay alive while the world steps, and changes to them show at the
// next frame without another call.
TEST_F(Effects, BeaconRecordIsReadEveryFrameWithItsStrobe)
{
    VECTOR3 pos = _V(0, 145.8, -18.8), col = _V(1, 0, 0);
    BEACONLIGHTSPEC b;
    b.shape = BEACONSHAPE_STAR;
    b.pos = &pos;
    b.col = &col;
    b.size = 1;
    b.falloff = 0.4;
    b.period = 2;
    b.duration = 0.5;
    b.tofs = 0;
    b.active = true;

    // Steps of a quarter second: lit while fmod(simt + tofs, 2) <= 0.5.
    const struct {
        double tofs;
        bool active;
        // With tofs 1, simt 0.75 gives 1.75 and is dark, simt 1 wraps to 0 and is lit, and simt
        // 1.5 gives exactly 0.5, still lit. Quarter seconds are exact in binary, so that edge can
        // be tested.
        bool lit[8]; // at simt 0.25, 0.5, ... 2.0
    } cases[] = {
        {0, true, {true, true, false, false, false, false, false, true}},
        {1, true, {false, false, false, true, true, true, false, false}},
        {0, false, {false, false, false, false, false, false, false, false}},
    };
    for (const auto &c : cases) {
        // Emptied first because a plain reset with a new world would construct it before
        // destroying the old one.
        sim.reset(); // one world at a time
        sim.reset(new standin::Sim(folder.root()));
        // The old handle belonged to the world just destroyed, so each case needs a vessel of its
        // own.
        h = createVessel("Lights", "plain");
        b.tofs = c.tofs;
        b.active = c.active;
        iface(h).AddBeacon(&b);
        for (bool lit : c.lit) {
            sim->step(0.25);
            const std::vector<standin::BeaconInfo> seen = standin::beacons(*sim, h);
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].lit, lit) << "tofs " << c.tofs << " at " << sim->simt();
            EXPECT_EQ(seen[0].active, c.active);
        }
    }

    // What the record and the pointed-to position say is read again at the next frame.
    pos.y = 10;
    col = _V(0, 1, 0);
    // The last case left the beacon switched off.
    b.active = true;
    b.period = 0; // no strobe: a steady light
    b.size = 3;
    sim->step(0.25);
    const standin::BeaconInfo seen = standin::beacons(*sim, h)[0];
    // The host reports the caller's own record, not a copy, unlike the particle stream's.
    EXPECT_EQ(seen.record, &b);
    EXPECT_EQ(seen.shape, DWORD(BEACONSHAPE_STAR));
    EXPECT_EQ(seen.pos.y, 10);
    EXPECT_EQ(seen.col.y, 1);
    EXPECT_EQ(seen.size, 3);
    EXPECT_EQ(seen.falloff, 0.4);
    EXPECT_TRUE(seen.lit);
}

} // namespace
