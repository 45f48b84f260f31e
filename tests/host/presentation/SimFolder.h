// A simulator folder per test, holding the fixture module and two classes: "fixture" (the
// fixture module) and "plain" (a class defined by its cfg alone), and a world in it.
#ifndef PRESENTATION_SIMFOLDER_H
#define PRESENTATION_SIMFOLDER_H

#include "Orbitersdk.h"
#include "TestFolder.h"
#include "fixture/FixtureVessel.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace presentation_test
{

class PresentationTest : public ::testing::Test
{
protected:
    PresentationTest();
    ~PresentationTest() override;

    // A landed vessel of a class; fails the test when it cannot be made.
    OBJHANDLE createVessel(const std::string &name, const std::string &cls);
    VESSEL &iface(OBJHANDLE h) const { return *sim->vesselInterface(h); }
    // What a vessel of the fixture class has been handed.
    fixture::Record &recordFor(OBJHANDLE h) const;

    test_support::TestFolder folder;
    std::unique_ptr<standin::Sim> sim;
};

// With one vessel "Plain" of the cfg-only class, on which a test calls the vessel API as a
// module would.
class PlainVesselTest : public PresentationTest
{
protected:
    void SetUp() override
    {
        h = createVessel("Plain", "plain");
        ASSERT_NE(h, nullptr);
    }
    OBJHANDLE h = nullptr;
};

} // namespace presentation_test

#endif
