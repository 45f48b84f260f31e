// The tower's mechanisms driven through their full travel by the real module in the host,
// with the generated mesh: no moving part passes through the static structure, the claw
// links stay joined at their knees, the drive cylinder's rod stays pinned to the QDA's
// lever, the cable stays on the carriage and the catch point stays on top of the arms.
#include "MeshProbe.h"
#include "TowerGroups.h"
#include "TowerMesh.h"
#include "TowerPoints.h"
#include "TowerWorld.h"
#include "standin/Controls.h"
#include "standin/Visuals.h"

#include <gtest/gtest.h>

namespace
{

using namespace meshprobe;
using namespace towermesh::grp;
namespace pt = towermesh::pt;

constexpr double kStep_s = 0.5;
constexpr double kTolerance_m = 0.05; // how far a part may seem to sink into another
constexpr double kJoint_m = 0.02;     // how far two pinned ends may seem to part
// The drive cylinder's solve turns the rod end with the whole QDA travel, while the swing
// waits for the retraction over its first 2.5 %: the rod end leads the lever by up to 1.5
// degrees, 0.10 m on the 3.85 m lever, and meets it again at both ends of the travel.
constexpr double kRodLead_m = 0.11;
constexpr Vec3 kUp = {0, 1, 0};
constexpr double kEyeRadius = 0.35, kRodEyeRadius = 0.3, kAnchorPinRadius = 0.15;

struct Knee {
    unsigned link_a, link_b;
    std::vector<unsigned> eye_a, eye_b; // rim vertices of each link's eye at the knee
};

class TowerMotion : public vardon_test::TowerTest
{
protected:
    TowerMotion()
    {
        folder.write("Meshes/quellin/vardon.msh", generatedMeshText());
        tower = createTower();
        sim->setFocus(tower);
        const standin::Mesh &file = generatedMesh();
        for (unsigned g = 0; g < file.groups.size(); ++g)
            if (!isMoving(g))
                for (Solid &s : solidsOf(file.groups[g]))
                    static_solids.push_back({g, std::move(s)});
        for (unsigned g = 0; g < file.groups.size(); ++g)
            if (!isMoving(g))
                static_points.push_back({g, surfacePoints(file.groups[g])});
        for (bool plus : {true, false}) {
            Vec3 k = plus ? pt::kClawLinkKnee : pt::mirrorX(pt::kClawLinkKnee);
            Knee knee{plus ? kClawLinkAPlusX : kClawLinkAMinusX,
                      plus ? kClawLinkBPlusX : kClawLinkBMinusX,
                      {},
                      {}};
            knee.eye_a = rimAbout(file.groups[knee.link_a], k, kUp, kEyeRadius).vertices;
            knee.eye_b = rimAbout(file.groups[knee.link_b], k, kUp, kEyeRadius).vertices;
            knees.push_back(knee);
        }
        rod_eye =
            rimAbout(file.groups[kQdaRamRod], pt::kQdaRamTipRest, kUp, kRodEyeRadius).vertices;
        anchor_pin =
            rimAbout(file.groups[kQdaLever], pt::kQdaRamAnchor, kUp, kAnchorPinRadius).vertices;
    }

    // Presses a key and flies the given time, checking the pose after every step.
    void drive(DWORD key, double seconds)
    {
        ASSERT_EQ(standin::tapKey(*sim, key), 1);
        for (double t = 0; t < seconds; t += kStep_s) {
            stepFor(kStep_s);
            checkPose();
            if (::testing::Test::HasFailure())
                return;
        }
    }

    void checkPose()
    {
        standin::Mesh now;
        ASSERT_TRUE(standin::animatedMesh(*sim, tower, 0, now));
        ASSERT_GE(now.groups.size(), static_cast<std::size_t>(kCount));
        std::string when = "at t = " + std::to_string(sim->simt()) + " s";
        for (unsigned g = 0; g < now.groups.size(); ++g) {
            if (!isMoving(g))
                continue;
            const standin::MeshGroup &moving = now.groups[g];
            Box reach = boundsOf(moving);
            std::vector<Solid> near_static;
            for (const auto &[sg, s] : static_solids)
                if (s.bounds.overlaps(reach))
                    near_static.push_back(s);
            Penetration in_static = deepest(surfacePoints(moving), near_static);
            EXPECT_LT(in_static.depth, kTolerance_m)
                << moving.label << " sinks into the static structure at (" << in_static.where.x
                << ", " << in_static.where.y << ", " << in_static.where.z << ") " << when;
            std::vector<Solid> moving_solids = solidsOf(moving);
            for (const auto &[sg, points] : static_points) {
                std::vector<Vec3> close;
                for (Vec3 p : points)
                    if (reach.contains(p))
                        close.push_back(p);
                Penetration into = deepest(close, moving_solids);
                EXPECT_LT(into.depth, kTolerance_m)
                    << now.groups[sg].label << " reaches into " << moving.label << " at ("
                    << into.where.x << ", " << into.where.y << ", " << into.where.z << ") " << when;
            }
        }
        for (const Knee &k : knees) {
            Vec3 a = centroidOf(now.groups[k.link_a], k.eye_a),
                 b = centroidOf(now.groups[k.link_b], k.eye_b);
            EXPECT_LT(distanceFromLine(a, b, kUp), kJoint_m)
                << now.groups[k.link_a].label << " and " << now.groups[k.link_b].label
                << " part at the knee " << when;
        }
        Vec3 rod = centroidOf(now.groups[kQdaRamRod], rod_eye),
             pin = centroidOf(now.groups[kQdaLever], anchor_pin);
        EXPECT_LT(distanceFromLine(rod, pin, kUp), kRodLead_m) << "rod end off the lever " << when;
        EXPECT_NEAR(boundsOf(now.groups[kCarriageCable]).min.y,
                    boundsOf(now.groups[kCarriage]).max.y, 1e-3)
            << when;
        standin::VesselInfo info;
        ASSERT_TRUE(standin::vesselInfo(*sim, tower, info));
        for (const standin::AttachmentInfo &a : info.attachments) {
            if (a.id != "BST")
                continue;
            for (unsigned arm : {kArmLeft, kArmRight})
                EXPECT_NEAR(a.pos.y, boundsOf(now.groups[arm]).max.y, 1e-3)
                    << "catch point off the top of " << now.groups[arm].label << " " << when;
        }
    }

    OBJHANDLE tower = nullptr;
    std::vector<std::pair<unsigned, Solid>> static_solids;
    std::vector<std::pair<unsigned, std::vector<Vec3>>> static_points;
    std::vector<Knee> knees;
    std::vector<unsigned> rod_eye, anchor_pin;
};

TEST_F(TowerMotion, CatchArmsSlewOpenAndRideTheCarriageClearOfTheTower)
{
    ASSERT_NE(tower, nullptr);
    stepFor(kStep_s);
    checkPose();
    struct Move {
        DWORD key;
        double seconds;
    };
    // Open, slew to the right stop, lower, slew across to the left stop, close, slew back
    // to the right, raise, and slew to the left at the top.
    const Move moves[] = {{OAPI_KEY_3, 2.5},  {OAPI_KEY_5, 4.5}, {OAPI_KEY_1, 10.5},
                          {OAPI_KEY_6, 8.5},  {OAPI_KEY_4, 2.5}, {OAPI_KEY_5, 8.5},
                          {OAPI_KEY_2, 10.5}, {OAPI_KEY_6, 8.5}};
    for (const Move &m : moves) {
        drive(m.key, m.seconds);
        if (HasFailure())
            return;
    }
}

TEST_F(TowerMotion, QdaClawAndMateTravelClearWithTheLinksJoined)
{
    ASSERT_NE(tower, nullptr);
    stepFor(kStep_s);
    checkPose();
    // Claw out with the QDA engaged, QDA away with the claw out, claw in with the QDA away,
    // QDA back with the claw in.
    drive(OAPI_KEY_J, 5.5);
    drive(OAPI_KEY_G, 5.5);
    drive(OAPI_KEY_J, 5.5);
    drive(OAPI_KEY_G, 10.5);
}

} // namespace
