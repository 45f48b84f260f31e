// An external graphics client, when the simulator runs one, changes the tower's vapour and
// plume. The search for it is shared by all towers of the process.
#include "TowerWorld.h"
#include "standin/Controls.h"
#include "standin/Visuals.h"

#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using namespace vardon_test;

const char notice[] = "gcAPI: [Graphics Client Not Found]";

struct ClientCase {
    const char *name;
    // Client libraries (kind/file) loaded before the first tower, and between the two.
    std::vector<std::string> before, between;
    bool first_sees_client, second_sees_client;
    int notices;
};

const ClientCase client_cases[] = {
    {"NoClientSearchedAndLoggedByEachTower", {}, {}, false, false, 2},
    {"DebugClientAloneIsFound", {"full/D3D9ClientDebug.dll"}, {}, true, true, 0},
    // A debug client without the client's id, next to the release client: the release client
    // is taken first, so the id is found.
    {"ReleaseClientWinsOverDebugClient",
     {"bare/D3D9ClientDebug.dll", "full/D3D9Client.dll"},
     {},
     true,
     true,
     0},
    // A module without gcClientID counts as no client, quietly, and is not searched past.
    {"ClientWithoutIdIsNoClientAndNotSearchedAgain",
     {"bare/D3D11Client.dll"},
     {"full/D3D9Client.dll"},
     false,
     false,
     0},
    // While none is found, every tower searches again.
    {"ClientLoadedLaterIsFoundByTheNextTower", {}, {"full/D3D9Client.dll"}, false, true, 1},
};

void PrintTo(const ClientCase &c, std::ostream *os)
{
    *os << c.name;
}

// Client libraries loaded into the process for one test.
class ClientWorld : public TowerTest
{
protected:
    ~ClientWorld() override
    {
        // The module goes with the world and forgets its client; then the clients go.
        sim.reset();
        standin::unloadGraphicsClients();
    }

    void loadClients(const std::vector<std::string> &clients)
    {
        for (const std::string &c : clients) {
            std::string error;
            ASSERT_TRUE(
                standin::loadGraphicsClient(std::string(VARDON_TEST_CLIENT_DIR) + "/" + c, &error))
                << error;
        }
    }
};

class GraphicsClientTest : public ClientWorld, public ::testing::WithParamInterface<ClientCase>
{
protected:
    void expectClientRecords(OBJHANDLE h, bool client)
    {
        SCOPED_TRACE(client ? "with client" : "without client");
        EXPECT_EQ(towerFor(h).puff_bias, client ? 0.005 : 0);
        const std::vector<standin::StreamInfo> s = standin::streams(*sim, h);
        ASSERT_EQ(s.size(), 7u);
        // Size, growth, lifetime and slow-down of every stream tell the two sets apart.
        const struct {
            double srcsize[2], growthrate[2], lifetime[2], atmslowdown[2];
        } records[] = {
            {{0.5, 0.6}, {1.5, 3}, {2, 3}, {0.4, 0.4}},       // base vent
            {{0.3, 0.4}, {0.5, 1}, {2, 2}, {0.75, 0.75}},     // lower side vent
            {{0.3, 0.4}, {0.5, 1}, {2, 2}, {0.75, 0.75}},     // upper side vent
            {{0.5, 0.6}, {0.5, 1}, {1.2, 1.2}, {1.25, 1.25}}, // lower puff
            {{0.5, 0.6}, {0.5, 1}, {1.2, 1.2}, {1.25, 1.25}}, // upper puff
            {{40, 40}, {16, 16}, {1.5, 3}, {3, 2.5}},         // plume core
            {{30, 30}, {20, 20}, {0.8, 1.6}, {3, 2.5}},       // plume smoke
        };
        const int set = client ? 1 : 0;
        for (size_t i = 0; i < std::size(records); ++i) {
            SCOPED_TRACE("stream " + std::to_string(i + 1));
            EXPECT_EQ(s[i].spec.srcsize, records[i].srcsize[set]);
            EXPECT_EQ(s[i].spec.growthrate, records[i].growthrate[set]);
            EXPECT_EQ(s[i].spec.lifetime, records[i].lifetime[set]);
            EXPECT_EQ(s[i].spec.atmslowdown, records[i].atmslowdown[set]);
        }
        EXPECT_EQ(s[6].texture, "Contrail4.dds");
    }
};

int occurrences(const std::string &text, const std::string &what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + what.size()))
        ++n;
    return n;
}

TEST_P(GraphicsClientTest, DecidesTheStreamsOfEachTower)
{
    const ClientCase &c = GetParam();
    loadClients(c.before);
    OBJHANDLE first = createTower("First");
    expectClientRecords(first, c.first_sees_client);
    loadClients(c.between);
    OBJHANDLE second = createTower("Second", standin::VesselStart{true, 0.01, 0, 0, 0});
    expectClientRecords(second, c.second_sees_client);

    sim.reset(); // closes the log
    EXPECT_EQ(occurrences(folder.read("Orbiter.log"), notice), c.notices);
}

INSTANTIATE_TEST_SUITE_P(Clients, GraphicsClientTest, ::testing::ValuesIn(client_cases),
                         [](const ::testing::TestParamInfo<ClientCase> &info) {
                             return std::string(info.param.name);
                         });

using ClientPuffTest = ClientWorld;

// With a client, puffs come rarer: a draw must beat the threshold plus the client's bias. The
// host's random numbers are seeded: the test reads the draws the tower will get, then starts
// the sequence again for the tower, which draws once per step while the vents run.
TEST_F(ClientPuffTest, APuffStartsOnlyOnADrawAboveTheRaisedThreshold)
{
    loadClients({"full/D3D9Client.dll"});
    OBJHANDLE h = createTower();
    sim->setFocus(h);
    createVessel("Rocket", "Rocket", launcherClass(1000, 0),
                 standin::VesselStart{true, 0.01, 0, 0, 0});
    ASSERT_EQ(standin::tapKey(*sim, OAPI_KEY_N), 1);
    ASSERT_TRUE(standin::confirmInputBox(*sim, "Rocket"));
    ASSERT_EQ(towerFor(h).puff_bias, 0.005);

    const std::uint64_t seed = 12345;
    sim->seed(seed);
    std::vector<double> draws;
    for (int i = 0; i < 20000; ++i)
        draws.push_back(oapiRand());
    sim->seed(seed);
    size_t start = 0;
    while (start < draws.size() && draws[start] <= 0.995)
        ++start;
    ASSERT_LT(start, draws.size());
    // The sequence must hold draws that would start a puff without the bias.
    bool near_miss = false;
    for (size_t i = 0; i < start; ++i)
        near_miss = near_miss || draws[i] > 0.99;
    ASSERT_TRUE(near_miss);

    for (size_t i = 0; i < start; ++i) {
        stepFor(0.5);
        ASSERT_EQ(towerFor(h).vent_level, 1);
        ASSERT_EQ(towerFor(h).puff_level, 0) << "step " << i << " draw " << draws[i];
    }
    stepFor(0.5);
    EXPECT_EQ(towerFor(h).puff_level, 1);
}

} // namespace
