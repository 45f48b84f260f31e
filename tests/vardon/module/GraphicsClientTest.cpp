// An external graphics client, when the simulator runs one, changes the tower's vapour and
// plume. The search for it is shared by all towers of the process.
#include "TowerWorld.h"
#include "standin/Controls.h"
#include "standin/Visuals.h"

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

class GraphicsClientTest : public TowerTest, public ::testing::WithParamInterface<ClientCase>
{
protected:
    ~GraphicsClientTest() override
    {
        // The module goes with the world and forgets its client; then the clients go.
        sim.reset();
        standin::unloadGraphicsClients();
    }

    void Load(const std::vector<std::string> &clients)
    {
        for (const std::string &c : clients) {
            std::string error;
            ASSERT_TRUE(
                standin::loadGraphicsClient(std::string(VARDON_TEST_CLIENT_DIR) + "/" + c, &error))
                << error;
        }
    }

    void ExpectClientRecords(OBJHANDLE h, bool client)
    {
        SCOPED_TRACE(client ? "with client" : "without client");
        EXPECT_EQ(Tower(h).puff_bias, client ? 0.005 : 0);
        const std::vector<standin::StreamInfo> s = standin::streams(*sim, h);
        ASSERT_EQ(s.size(), 7u);
        // Base vent, a side vent, a puff, plume core, plume smoke: size or growth, lifetime
        // and slow-down tell the two sets apart.
        EXPECT_EQ(s[0].spec.srcsize, client ? 0.6 : 0.5);
        EXPECT_EQ(s[0].spec.lifetime, client ? 3 : 2);
        EXPECT_EQ(s[0].spec.growthrate, client ? 3 : 1.5);
        EXPECT_EQ(s[2].spec.srcsize, client ? 0.4 : 0.3);
        EXPECT_EQ(s[2].spec.growthrate, client ? 1 : 0.5);
        EXPECT_EQ(s[4].spec.srcsize, client ? 0.6 : 0.5);
        EXPECT_EQ(s[4].spec.growthrate, client ? 1 : 0.5);
        EXPECT_EQ(s[5].spec.lifetime, client ? 3 : 1.5);
        EXPECT_EQ(s[5].spec.atmslowdown, client ? 2.5 : 3);
        EXPECT_EQ(s[6].spec.lifetime, client ? 1.6 : 0.8);
        EXPECT_EQ(s[6].spec.atmslowdown, client ? 2.5 : 3);
        EXPECT_EQ(s[6].texture, "Contrail4.dds");
    }
};

int Occurrences(const std::string &text, const std::string &what)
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
    Load(c.before);
    OBJHANDLE first = CreateTower("First");
    ExpectClientRecords(first, c.first_sees_client);
    Load(c.between);
    OBJHANDLE second = CreateTower("Second", standin::VesselStart{true, 0.01, 0, 0, 0});
    ExpectClientRecords(second, c.second_sees_client);

    sim.reset(); // closes the log
    EXPECT_EQ(Occurrences(folder.ReadFile("Orbiter.log"), notice), c.notices);
}

INSTANTIATE_TEST_SUITE_P(Clients, GraphicsClientTest, ::testing::ValuesIn(client_cases),
                         [](const ::testing::TestParamInfo<ClientCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
