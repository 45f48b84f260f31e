// The text mesh format, read and written on its own.
#include "standin/MeshFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <streambuf>

namespace
{

using standin::Mesh;

// Holds one of each thing the reader handles: a label with a blank in it, a hexadecimal flag, a
// vertex without texture coordinates, an empty group, a group without normals, and the material
// and texture blocks. GROUPS says 3, but the empty middle one leaves two after reading.
const char kTwoGroups[] = "MSHX1\n"
                          "GROUPS 3\n"
                          "LABEL arm left\n"
                          "MATERIAL 1\n"
                          "TEXTURE 1\n"
                          "FLAG 1A\n"
                          "GEOM 3 1\n"
                          "0 0 0  0 1 0  0 0\n"
                          "1 0 0  0 1 0  1 0\n"
                          "0 0 1  0 1 0\n"
                          "0 2 1\n"
                          "GEOM 0 0\n"
                          "NONORMAL\n"
                          "GEOM 3 1\n"
                          "5 5 5\n"
                          "6 5 5\n"
                          "5 5 6\n"
                          "2 1 0\n"
                          "MATERIALS 1\n"
                          "steel\n"
                          "MATERIAL steel\n"
                          "0.5 0.5 0.5 1\n"
                          "0.4 0.4 0.4 1\n"
                          "0.1 0.1 0.1 1 20\n"
                          "0 0 0 1\n"
                          "TEXTURES 1\n"
                          "quellin/steel.dds\n";

// Parses from memory under the name test.msh, which is therefore the prefix of the positions in
// the expected messages. Pass null for error when the message does not matter.
bool parseText(const std::string &text, Mesh &mesh, std::string *error = nullptr)
{
    std::istringstream in(text);
    return standin::parseMesh(in, "test.msh", mesh, error);
}

TEST(MeshFile, ReadsGroupsMaterialsAndTexturesDroppingEmptyGroups)
{
    Mesh mesh;
    std::string error;
    ASSERT_TRUE(parseText(kTwoGroups, mesh, &error)) << error;
    ASSERT_EQ(mesh.groups.size(), 2u); // the empty middle group is dropped
    const standin::MeshGroup &g = mesh.groups[0];
    EXPECT_EQ(g.label, "arm left");
    // Material and texture numbers count from 1: this mesh has one of each, and number 1 is valid.
    // The vectors themselves are indexed from 0.
    EXPECT_EQ(g.material, 1u);
    EXPECT_EQ(g.texture, 1u);
    // FLAG is read as hexadecimal: 1A is 26.
    EXPECT_EQ(g.flags, 0x1Au);
    ASSERT_EQ(g.vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(g.vertices[1].pos.x, 1.0);
    EXPECT_DOUBLE_EQ(g.vertices[1].normal.y, 1.0);
    EXPECT_TRUE(g.vertices[1].has_uv);
    EXPECT_DOUBLE_EQ(g.vertices[1].u, 1.0);
    // The third vertex line stops after six numbers, position and normal, so it has no texture
    // coordinates while its neighbours do.
    EXPECT_FALSE(g.vertices[2].has_uv);
    EXPECT_EQ(g.indices, (std::vector<unsigned>{0, 2, 1}));
    // The group after the dropped one is now group 1, without normals.
    EXPECT_DOUBLE_EQ(mesh.groups[1].vertices[0].pos.x, 5.0);
    // After NONORMAL a vertex line has just its three position numbers, and the normal stays zero.
    EXPECT_DOUBLE_EQ(mesh.groups[1].vertices[0].normal.y, 0.0);
    ASSERT_EQ(mesh.materials.size(), 1u);
    EXPECT_EQ(mesh.materials[0].name, "steel");
    // The ambient colour is the second line under MATERIAL, 0.4. The power is the fifth number on
    // the third line, 20.
    EXPECT_FLOAT_EQ(mesh.materials[0].ambient.r, 0.4f);
    EXPECT_DOUBLE_EQ(mesh.materials[0].power, 20.0);
    EXPECT_EQ(mesh.textures, (std::vector<std::string>{"quellin/steel.dds"}));
}

TEST(MeshFile, WrittenMeshReadsBackTheSame)
{
    // Reads, writes and reads again, then compares the two meshes. The writer's output goes into
    // the failure message, since a fault could lie in either direction.
    Mesh mesh, again;
    ASSERT_TRUE(parseText(kTwoGroups, mesh));
    std::ostringstream out;
    standin::printMesh(out, mesh);
    std::string error;
    ASSERT_TRUE(parseText(out.str(), again, &error)) << error << "\n" << out.str();
    // An ASSERT, because the loop uses the same index in both meshes.
    ASSERT_EQ(again.groups.size(), mesh.groups.size());
    for (std::size_t i = 0; i < mesh.groups.size(); ++i) {
        EXPECT_EQ(again.groups[i].label, mesh.groups[i].label);
        EXPECT_EQ(again.groups[i].indices, mesh.groups[i].indices);
        ASSERT_EQ(again.groups[i].vertices.size(), mesh.groups[i].vertices.size());
        for (std::size_t v = 0; v < mesh.groups[i].vertices.size(); ++v)
            EXPECT_DOUBLE_EQ(again.groups[i].vertices[v].pos.z, mesh.groups[i].vertices[v].pos.z);
    }
    EXPECT_EQ(again.materials[0].name, "steel");
    EXPECT_EQ(again.textures, mesh.textures);
}

// One faulty mesh text with the message it must cause. Where the message gives a position, the
// number after test.msh is the line of the text, counted from 1.
struct BadMesh {
    const char *what;
    std::string text;
    const char *error; // expected start of the message
};

std::string oneGroup(const std::string &geom, const std::string &body)
{
    return "MSHX1\nGROUPS 1\n" + geom + "\n" + body;
}

TEST(MeshFile, BadFilesFailWithFileAndLine)
{
    const BadMesh cases[] = {
        {"empty file", "", "test.msh: the file is empty (unexpected end of file"},
        {"wrong magic", "MSHX2\nGROUPS 0\n", "test.msh:1: not a mesh file"},
        {"groups not a number", "MSHX1\nGROUPS x\n", "test.msh:2: expected \"GROUPS"},
        {"fewer groups than said",
         "MSHX1\nGROUPS 2\n"
         "GEOM 1 1\n0 0 0 0 1 0\n0 0 0\n",
         "test.msh:5: unexpected end of file, expected GEOM"},
        {"short vertex", oneGroup("GEOM 1 1", "0 0 0 0 1\n0 0 0\n"),
         "test.msh:4: a vertex needs 6 or 8 numbers"},
        {"bad number", oneGroup("GEOM 1 1", "0 0 zero 0 1 0\n0 0 0\n"),
         "test.msh:4: bad number \"zero\""},
        {"index out of range", oneGroup("GEOM 2 1", "0 0 0 0 1 0\n1 0 0 0 1 0\n0 1 2\n"),
         "test.msh:6: vertex index 2 out of range"},
        {"negative index", oneGroup("GEOM 1 1", "0 0 0 0 1 0\n0 -1 0\n"),
         "test.msh:5: bad vertex index"},
        {"too many vertices", oneGroup("GEOM 65536 1", ""), "test.msh:3: group has 65536"},
        {"unknown tag", oneGroup("COLOUR 3", ""), "test.msh:3: unexpected \"COLOUR\""},
        {"material out of range", oneGroup("MATERIAL 2\nGEOM 1 1", "0 0 0 0 1 0\n0 0 0\n"),
         "group 0 names material 2 of 0"},
        {"texture out of range", oneGroup("TEXTURE 1\nGEOM 1 1", "0 0 0 0 1 0\n0 0 0\n"),
         "group 0 names texture 1 of 0"},
        {"material block short",
         oneGroup("GEOM 1 1", "0 0 0 0 1 0\n0 0 0\n") +
             "MATERIALS 1\nm\nMATERIAL m\n1 1 1 1\n1 1 1\n",
         "test.msh:10: a colour needs 4 numbers"},
        {"huge material count",
         oneGroup("GEOM 1 1", "0 0 0 0 1 0\n0 0 0\n") + "MATERIALS 4000000000\n",
         "test.msh:6: unexpected end of file, expected a material name"},
        {"line too long", oneGroup("LABEL " + std::string(300, 'x'), ""),
         "test.msh:3: line longer than 255"},
        {"trailing junk", oneGroup("GEOM 1 1", "0 0 0 0 1 0\n0 0 0\n") + "extra\n",
         "test.msh:6: unexpected \"extra\""},
    };
    for (const BadMesh &c : cases) {
        Mesh mesh;
        std::string error;
        EXPECT_FALSE(parseText(c.text, mesh, &error)) << c.what;
        // Looked for anywhere in the message, so a case may give just the part that matters, as
        // the material and texture ones do.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        // A failed parse must leave no groups behind, even when the fault comes after a complete
        // group, as with the trailing junk.
        EXPECT_TRUE(mesh.groups.empty()) << c.what;
    }
}

// The spellings of a line, split at its blanks.
std::vector<std::string> wordsOf(const std::string &line)
{
    // Extraction skips runs of blanks, so no empty words come out.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Numbers take every spelling strtod takes, at its value to the last bit, and are refused
// where strtod refuses them or reports them out of range; indexes take what strtoul takes.
TEST(MeshFile, NumbersReadAsTheCLibraryReadsThem)
{
    // Chosen at the edges of double. 9007199254740993 is 2^53 + 1, which no double can hold, so it
    // has to be rounded as strtod rounds it. 2.2250738585072014e-308 is the smallest normal value
    // and 1.7976931348623157e308 the largest finite one. 0x1p3 is hexadecimal for 8.
    const std::string taken = "0 -0 7 -1 0.5 .5 5. -.5 +2.5 007 123.456 123456789012345 "
                              "-0.00000000000001 1234567890123456 0.1234567890123456789 "
                              "9007199254740993 62392984875991798.2 0.30000000000000004 1e3 "
                              "1E-3 -2.5e+2 0x1p3 1e-300 2.2250738585072014e-308 "
                              "1.7976931348623157e308";
    for (const std::string &number : wordsOf(taken)) {
        Mesh mesh;
        std::string error;
        // The number under test is the x of the only vertex; five more make up the six that a
        // vertex needs.
        ASSERT_TRUE(parseText(oneGroup("GEOM 1 1", number + " 0 0 0 1 0\n0 0 0\n"), mesh, &error))
            << number << ": " << error;
        const double read = mesh.groups[0].vertices[0].pos.x;
        const double expected = std::strtod(number.c_str(), nullptr);
        // Compared exactly, not within a tolerance, since a reader that is off by the last bit
        // must fail.
        EXPECT_EQ(read, expected) << number;
        // -0 and 0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(read), std::signbit(expected)) << number;
    }
    // 1e-310 lies below the smallest normal double and 1e309 above the largest. Words such as 1e,
    // 1,5 and 1d begin with a good number, so the reader must use up the whole word and not stop
    // at the part it understands. Infinities and nan are refused as well.
    const std::string refused = "1e-310 1e309 inf nan -infinity 1e 1.5.5 . - --1 1,5 0x 1d 1e5x";
    for (const std::string &number : wordsOf(refused)) {
        Mesh mesh;
        std::string error;
        EXPECT_FALSE(parseText(oneGroup("GEOM 1 1", number + " 0 0 0 1 0\n0 0 0\n"), mesh, &error))
            << number;
        EXPECT_NE(error.find("test.msh:4: bad number \"" + number + "\""), std::string::npos)
            << number << ": " << error;
    }
    const std::string geom = "GEOM 8 1";
    std::string vertices;
    for (int i = 0; i < 8; ++i)
        vertices += "0 0 0 0 1 0\n";
    Mesh mesh;
    ASSERT_TRUE(parseText(oneGroup(geom, vertices + "007 1 2\n"), mesh));
    EXPECT_EQ(mesh.groups[0].indices, (std::vector<unsigned>{7, 1, 2}));
    // Indexes are stricter than coordinates: -0 is taken as a coordinate above but refused here.
    for (const std::string &index : wordsOf("+1 0x1 1.0 -0")) {
        std::string error;
        EXPECT_FALSE(parseText(oneGroup(geom, vertices + index + " 1 2\n"), mesh, &error)) << index;
        EXPECT_NE(error.find("test.msh:12: bad vertex index \"" + index + "\""), std::string::npos)
            << index << ": " << error;
    }
}

// A stream is read whole before its lines are: one that cannot seek and gives a byte at a
// time, one read partway already, and one longer than a read at a time give the same mesh.
TEST(MeshFile, ReadsAnyStreamWhole)
{
    // Hands out one character for each underflow() call. It does not override the seek functions,
    // and those of std::streambuf report failure, so a reader that first asks for the length gets
    // no answer.
    struct Trickle : std::streambuf {
        explicit Trickle(std::string t) : text(std::move(t)) {}
        int_type underflow() override
        {
            if (at == text.size())
                return traits_type::eof();
            // Kept in a member because the get area set below points at it after this call has
            // returned.
            one = text[at++];
            setg(&one, &one, &one + 1);
            // to_int_type keeps a character with its high bit set from being taken for eof.
            return traits_type::to_int_type(one);
        }
        std::string text;
        std::size_t at = 0;
        char one = 0;
    };
    std::string big = "MSHX1\nGROUPS 1\nGEOM 20000 1\n"; // about 300 kB
    // The x of each vertex is its index, so the last one, 19999, shows that the end of the text
    // arrived and in the right place.
    for (int i = 0; i < 20000; ++i)
        big += std::to_string(i) + " 0 0 0 1 0\n";
    // The triangle names the last vertex, so the text is valid only if all 20000 were read.
    big += "0 1 19999\n";
    for (const std::string &text : {std::string(kTwoGroups), big}) {
        Mesh whole, trickled, partway;
        ASSERT_TRUE(parseText(text, whole));
        Trickle buffer(text);
        std::istream slow(&buffer);
        std::string error;
        ASSERT_TRUE(standin::parseMesh(slow, "test.msh", trickled, &error)) << error;
        // The getline below uses up the first line, so parsing must start from the current
        // position. A reader that went back to the start would meet "skipped" where it expects
        // MSHX1.
        std::istringstream late("skipped\n" + text);
        std::string skipped;
        std::getline(late, skipped);
        ASSERT_TRUE(standin::parseMesh(late, "test.msh", partway, &error)) << error;
        // Comparing the last group is enough to show text lost at the end; the group count covers
        // the rest roughly.
        for (const Mesh *m : {&trickled, &partway}) {
            ASSERT_EQ(m->groups.size(), whole.groups.size());
            EXPECT_EQ(m->groups.back().vertices.size(), whole.groups.back().vertices.size());
            EXPECT_EQ(m->groups.back().vertices.back().pos.x,
                      whole.groups.back().vertices.back().pos.x);
            EXPECT_EQ(m->groups.back().indices, whole.groups.back().indices);
        }
    }
}

// A folder where the file should be is refused like a file that cannot be read, naming it.
TEST(MeshFile, FolderIsRefusedNamingIt)
{
    Mesh mesh;
    std::string error;
    const std::string folder = ::testing::TempDir();
    // On POSIX systems a folder can be opened for reading and fails only when read, so a check of
    // the open alone would not refuse it.
    EXPECT_FALSE(standin::readMesh(folder, mesh, &error));
    // rfind with position 0 tests whether the message starts with the folder's name.
    EXPECT_EQ(error.rfind(folder, 0), 0u) << error;
    EXPECT_TRUE(mesh.groups.empty());
}

TEST(MeshFile, MissingFileNamesIt)
{
    Mesh mesh;
    std::string error;
    EXPECT_FALSE(standin::readMesh("/nonexistent/folder/x.msh", mesh, &error));
    EXPECT_NE(error.find("/nonexistent/folder/x.msh"), std::string::npos) << error;
}

} // namespace
