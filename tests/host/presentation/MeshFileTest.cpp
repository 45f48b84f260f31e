// The text mesh format, read and written on its own.
#include "standin/MeshFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

using standin::Mesh;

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

bool Parse(const std::string &text, Mesh &mesh, std::string *error = nullptr)
{
    std::istringstream in(text);
    return standin::parseMesh(in, "test.msh", mesh, error);
}

TEST(MeshFile, ReadsGroupsMaterialsAndTexturesDroppingEmptyGroups)
{
    Mesh mesh;
    std::string error;
    ASSERT_TRUE(Parse(kTwoGroups, mesh, &error)) << error;
    ASSERT_EQ(mesh.groups.size(), 2u); // the empty middle group is dropped
    const standin::MeshGroup &g = mesh.groups[0];
    EXPECT_EQ(g.label, "arm left");
    EXPECT_EQ(g.material, 1u);
    EXPECT_EQ(g.texture, 1u);
    EXPECT_EQ(g.flags, 0x1Au);
    ASSERT_EQ(g.vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(g.vertices[1].pos.x, 1.0);
    EXPECT_DOUBLE_EQ(g.vertices[1].normal.y, 1.0);
    EXPECT_TRUE(g.vertices[1].has_uv);
    EXPECT_DOUBLE_EQ(g.vertices[1].u, 1.0);
    EXPECT_FALSE(g.vertices[2].has_uv);
    EXPECT_EQ(g.indices, (std::vector<unsigned>{0, 2, 1}));
    // The group after the dropped one is now group 1, without normals.
    EXPECT_DOUBLE_EQ(mesh.groups[1].vertices[0].pos.x, 5.0);
    EXPECT_DOUBLE_EQ(mesh.groups[1].vertices[0].normal.y, 0.0);
    ASSERT_EQ(mesh.materials.size(), 1u);
    EXPECT_EQ(mesh.materials[0].name, "steel");
    EXPECT_FLOAT_EQ(mesh.materials[0].ambient.r, 0.4f);
    EXPECT_DOUBLE_EQ(mesh.materials[0].power, 20.0);
    EXPECT_EQ(mesh.textures, (std::vector<std::string>{"quellin/steel.dds"}));
}

TEST(MeshFile, WrittenMeshReadsBackTheSame)
{
    Mesh mesh, again;
    ASSERT_TRUE(Parse(kTwoGroups, mesh));
    std::ostringstream out;
    standin::printMesh(out, mesh);
    std::string error;
    ASSERT_TRUE(Parse(out.str(), again, &error)) << error << "\n" << out.str();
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

struct BadMesh {
    const char *what;
    std::string text;
    const char *error; // expected start of the message
};

std::string OneGroup(const std::string &geom, const std::string &body)
{
    return "MSHX1\nGROUPS 1\n" + geom + "\n" + body;
}

TEST(MeshFile, BadFilesFailWithFileAndLine)
{
    const BadMesh cases[] = {
        {"empty file", "", "test.msh:0: unexpected end of file"},
        {"wrong magic", "MSHX2\nGROUPS 0\n", "test.msh:1: not a mesh file"},
        {"groups not a number", "MSHX1\nGROUPS x\n", "test.msh:2: expected \"GROUPS"},
        {"fewer groups than said",
         "MSHX1\nGROUPS 2\n"
         "GEOM 1 1\n0 0 0 0 1 0\n0 0 0\n",
         "test.msh:5: unexpected end of file, expected GEOM"},
        {"short vertex", OneGroup("GEOM 1 1", "0 0 0 0 1\n0 0 0\n"),
         "test.msh:4: a vertex needs 6 or 8 numbers"},
        {"bad number", OneGroup("GEOM 1 1", "0 0 zero 0 1 0\n0 0 0\n"),
         "test.msh:4: bad number \"zero\""},
        {"index out of range", OneGroup("GEOM 2 1", "0 0 0 0 1 0\n1 0 0 0 1 0\n0 1 2\n"),
         "test.msh:6: vertex index 2 out of range"},
        {"negative index", OneGroup("GEOM 1 1", "0 0 0 0 1 0\n0 -1 0\n"),
         "test.msh:5: bad vertex index"},
        {"too many vertices", OneGroup("GEOM 65536 1", ""), "test.msh:3: group has 65536"},
        {"unknown tag", OneGroup("COLOUR 3", ""), "test.msh:3: unexpected \"COLOUR\""},
        {"material out of range", OneGroup("MATERIAL 2\nGEOM 1 1", "0 0 0 0 1 0\n0 0 0\n"),
         "group 0 names material 2 of 0"},
        {"texture out of range", OneGroup("TEXTURE 1\nGEOM 1 1", "0 0 0 0 1 0\n0 0 0\n"),
         "group 0 names texture 1 of 0"},
        {"material block short",
         OneGroup("GEOM 1 1", "0 0 0 0 1 0\n0 0 0\n") +
             "MATERIALS 1\nm\nMATERIAL m\n1 1 1 1\n1 1 1\n",
         "test.msh:10: a colour needs 4 numbers"},
        {"huge material count",
         OneGroup("GEOM 1 1", "0 0 0 0 1 0\n0 0 0\n") + "MATERIALS 4000000000\n",
         "test.msh:6: unexpected end of file, expected a material name"},
        {"line too long", OneGroup("LABEL " + std::string(300, 'x'), ""),
         "test.msh:3: line longer than 255"},
        {"trailing junk", OneGroup("GEOM 1 1", "0 0 0 0 1 0\n0 0 0\n") + "extra\n",
         "test.msh:6: unexpected \"extra\""},
    };
    for (const BadMesh &c : cases) {
        Mesh mesh;
        std::string error;
        EXPECT_FALSE(Parse(c.text, mesh, &error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(mesh.groups.empty()) << c.what;
    }
}

TEST(MeshFile, MissingFileNamesIt)
{
    Mesh mesh;
    std::string error;
    EXPECT_FALSE(standin::readMesh("/nonexistent/folder/x.msh", mesh, &error));
    EXPECT_NE(error.find("/nonexistent/folder/x.msh"), std::string::npos) << error;
}

} // namespace
