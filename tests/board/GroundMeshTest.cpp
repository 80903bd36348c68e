/*
 * Pins the exact geometry LevelMeshGenerator gives a board: vertices, triangle indices and texture
 * coordinates. The tests pass the largest column and row index, not the cell counts, and a
 * predicate telling where cells are. A full board yields 28 vertices and 18 triangles; holes
 * append their covers and walls behind that block, which is why later slices start at 28 or above.
 * The last test omits the predicate and creates cell entities in the game context instead.
 */
#include <set>

#include "BoardFixture.hpp"
#include "engine/world/Mesh.hpp"
#include "puzzle/LevelMeshGenerator.hpp"

namespace corvane::board_test {

namespace {

using engine::Vector3;

// A board of `columns` x `rows` with holes at the given positions.
LevelMeshGenerator::HasCell Board(int columns, int rows, std::set<std::pair<int, int>> holes) {
    // Captures by value because the returned predicate outlives the parameters. Positions outside
    // the board answer false just as holes do, so a hole at the edge gets no wall on its outer
    // side.
    return [=](engine::Vector2Int p) {
        return p.x >= 0 && p.y >= 0 && p.x < columns && p.y < rows && holes.count({p.x, p.y}) == 0;
    };
}

// The range is not checked: from + count must stay within the vertex count.
std::vector<Vector3> Slice(const engine::Mesh& mesh, int from, int count) {
    return std::vector<Vector3>(mesh.vertices().begin() + from, mesh.vertices().begin() + from + count);
}

}  // namespace

TEST(GroundMeshTest, AFullBoardIsTheFixedGroundWithAPitOfItsSize) {
    // 7 x 9 cells: width 6, height 8.
    const auto mesh = LevelMeshGenerator::GenerateLevel(6, 8, Board(7, 9, {}));
    ASSERT_EQ(mesh->vertexCount(), 28);
    ASSERT_EQ(mesh->triangles().size(), 18u * 3u);
    // The pit is centred on 100 and spans the cell counts: 7 columns reach from 100 - 3.5 = 96.5
    // to 103.5, 9 rows from 95.5 to 104.5.
    const float x0 = 96.5f, x1 = 103.5f, y0 = 95.5f, y1 = 104.5f;
    EXPECT_EQ(Slice(*mesh, 0, 12), (std::vector<Vector3>{{0, 0, 0},
                                                         {200, 0, 0},
                                                         {0, 200, 0},
                                                         {200, 200, 0},
                                                         {x0, y0, 0},
                                                         {x1, y0, 0},
                                                         {x0, y1, 0},
                                                         {x1, y1, 0},
                                                         {x0, y0, 1},
                                                         {x1, y0, 1},
                                                         {x0, y1, 1},
                                                         {x1, y1, 1}}));
    // Vertices 12 to 27 repeat the eight pit corners 4 to 11 twice each, so two walls meeting at a
    // corner use separate copies: corner 4 is at 12 and 13, corner 11 at 26 and 27.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(mesh->vertices()[static_cast<std::size_t>(12 + 2 * i)],
                  mesh->vertices()[static_cast<std::size_t>(4 + i)]);
        EXPECT_EQ(mesh->vertices()[static_cast<std::size_t>(13 + 2 * i)],
                  mesh->vertices()[static_cast<std::size_t>(4 + i)]);
    }
    // Eight triangles of ground around the pit, two of floor (vertices 8 to 11), then two for each
    // of the four walls. The first wall uses 12, 17, 21 and 24, the copies of corners 4, 6, 8 and
    // 10, which all lie at x0.
    const std::vector<int> expected = {0,  2,  6,  0,  6,  4,  1,  0,  4,  1,  4,  5,  3,  1,  5,  3,  5,  7,
                                       2,  3,  7,  2,  7,  6,  8,  10, 9,  10, 11, 9,  12, 17, 21, 24, 21, 17,
                                       16, 19, 25, 26, 25, 19, 18, 15, 27, 22, 27, 15, 14, 13, 23, 20, 23, 13};
    EXPECT_EQ(mesh->triangles(), expected);
    // Ground and rim tile once per unit; the pit's floor and walls take one texel.
    EXPECT_EQ(mesh->uv()[1], engine::Vector2(200, 0));
    EXPECT_EQ(mesh->uv()[5], engine::Vector2(x1, y0));
    for (int i = 8; i < 28; ++i) EXPECT_EQ(mesh->uv()[static_cast<std::size_t>(i)], engine::Vector2(1, 1));
    EXPECT_EQ(mesh->normals().size(), 28u);
}

TEST(GroundMeshTest, HolesAreCoveredWithWallsTowardTheirCellNeighbours) {
    struct Case {
        const char* name;
        std::set<std::pair<int, int>> holes;
        // Counted on top of the full board. A cover or a wall adds 4 vertices and 2 triangles. In
        // the last case (0, 1) has walls above and below and (1, 1) also one to the right: five
        // walls, so 28 vertices and 14 triangles.
        int addedVertices;
        int addedTriangles;
    };
    // 3 x 3 board: width and height 2.
    const std::vector<Case> cases = {
        {"a hole surrounded on all four sides: cover and four walls", {{1, 1}}, 20, 10},
        {"bottom-left corner: cover, the wall above and the wall to the right", {{0, 0}}, 12, 6},
        {"two holes side by side share no wall", {{0, 1}, {1, 1}}, 2 * 4 + 5 * 4, 2 * 2 + 5 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = LevelMeshGenerator::GenerateLevel(2, 2, Board(3, 3, c.holes));
        EXPECT_EQ(mesh->vertexCount(), 28 + c.addedVertices);
        EXPECT_EQ(static_cast<int>(mesh->triangles().size()), (18 + c.addedTriangles) * 3);
    }

    // The corner hole in detail: S = 98.5, U = 98.5 for a 3 x 3 pit centred on 100.
    const auto mesh = LevelMeshGenerator::GenerateLevel(2, 2, Board(3, 3, {{0, 0}}));
    const float S = 98.5f, U = 98.5f;
    // Vertices 28 to 31 are the cover, 32 to 35 the wall above at y = U + 1, 36 to 39 the wall to
    // the right at x = S + 1.
    EXPECT_EQ(Slice(*mesh, 28, 12), (std::vector<Vector3>{{S, U, 0},
                                                          {S + 1, U, 0},
                                                          {S, U + 1, 0},
                                                          {S + 1, U + 1, 0},
                                                          {S, U + 1, 0},
                                                          {S + 1, U + 1, 0},
                                                          {S, U + 1, 1},
                                                          {S + 1, U + 1, 1},
                                                          {S + 1, U, 0},
                                                          {S + 1, U + 1, 0},
                                                          {S + 1, U, 1},
                                                          {S + 1, U + 1, 1}}));
    const std::vector<int> tail(mesh->triangles().end() - 18, mesh->triangles().end());
    EXPECT_EQ(tail, (std::vector<int>{28, 30, 29, 31, 29, 30, 32, 34, 33, 35, 33, 34, 36, 37, 38, 39, 38, 37}));
    // Covers tile with their position; wall corners take one texel.
    EXPECT_EQ(mesh->uv()[28], engine::Vector2(S, U));
    EXPECT_EQ(mesh->uv()[32], engine::Vector2(1, 1));
    EXPECT_EQ(mesh->uv()[39], engine::Vector2(1, 1));
}

TEST(GroundMeshTest, AHoleInTheBottomRowGetsAWallOnItsLeftTowardACell) {
    // 3 x 2 board, hole at (1, 0): cells above, left and right; nothing below the bottom row.
    const auto mesh = LevelMeshGenerator::GenerateLevel(2, 1, Board(3, 2, {{1, 0}}));
    EXPECT_EQ(mesh->vertexCount(), 28 + 4 + 3 * 4);
    // The pit's corner is (98.5, 99) and the hole lies one column in, hence S = 99.5. The left
    // wall starts at 28 + 4 + 2 * 4 = 40.
    const float S = 99.5f, U = 99.0f;
    // Walls in the order above, right, left.
    EXPECT_EQ(Slice(*mesh, 40, 4), (std::vector<Vector3>{{S, U, 0}, {S, U + 1, 0}, {S, U, 1}, {S, U + 1, 1}}));
}

TEST_F(BoardFixture, GroundMeshReadsTheBoardFromThePositionIndex) {
    // Two diagonal cells of a 2 x 2 board leave (1, 0) and (0, 1) as holes, each touching both
    // cells: 28 + 2 * 12 = 52 vertices.
    contexts->game->CreateEntity()->AddQorGridCell({0, 0});
    contexts->game->CreateEntity()->AddQorGridCell({1, 1});
    const auto mesh = LevelMeshGenerator::GenerateLevel(1, 1);
    EXPECT_EQ(mesh->vertexCount(), 28 + 2 * (4 + 2 * 4));
}

}  // namespace corvane::board_test
