/*
 * Builds the ground mesh in two stages: a fixed frame with an open pit, then a cover for each
 * square of the pit that has no cell. The shorter overloads only supply the cell test and end in
 * the one that does the work. Vertices, triangles and the wall flags grow side by side, and
 * texture coordinates are derived last from the finished lists.
 */
#include "puzzle/LevelMeshGenerator.hpp"

#include <vector>

#include "engine/world/Mesh.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"

namespace corvane {

std::shared_ptr<engine::Mesh> LevelMeshGenerator::GenerateLevel(int width, int height) {
    return GenerateLevel(*Contexts::sharedInstance().game, width, height);
}

std::shared_ptr<engine::Mesh> LevelMeshGenerator::GenerateLevel(GameContext& context, int width, int height) {
    return GenerateLevel(width, height,
                         [&context](engine::Vector2Int p) { return context.GetEntityWithQorGridCell(p) != nullptr; });
}

std::shared_ptr<engine::Mesh> LevelMeshGenerator::GenerateLevel(int width, int height, const HasCell& hasCell) {
    using engine::Vector3;
    // The sizes are max minus min, so one is added to get squares: five columns arrive as width 4,
    // giving W = 5, x0 = 97.5 and x1 = 102.5. Width 0 still means one column.
    const int W = width + 1;
    const int H = height + 1;
    const float x0 = 100.0f - static_cast<float>(W) / 2.0f;
    const float y0 = 100.0f - static_cast<float>(H) / 2.0f;
    const float x1 = 100.0f + static_cast<float>(W) / 2.0f;
    const float y1 = 100.0f + static_cast<float>(H) / 2.0f;

    std::vector<Vector3> vertices = {
        {0, 0, 0},   {200, 0, 0}, {0, 200, 0}, {200, 200, 0},  // outer corners
        {x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0},    // rim of the pit
        {x0, y0, 1}, {x1, y0, 1}, {x0, y1, 1}, {x1, y1, 1},    // floor of the pit
    };
    // The pit's walls get their own corners: each corner of rim and floor twice in a row.
    for (int i = 4; i < 12; ++i) {
        // Corner i gets its copies at 2i + 4 and 2i + 5, so corner 4 is repeated at 12 and 13, and
        // corner 11 at 26 and 27. No two walls share a vertex, which lets each face have its own
        // normal. The index table below relies on this layout.
        vertices.push_back(vertices[static_cast<std::size_t>(i)]);
        vertices.push_back(vertices[static_cast<std::size_t>(i)]);
    }
    std::vector<int> triangles = {
        0,  2,  6,  0,  6,  4,  1, 0, 4, 1, 4, 5, 3, 1, 5, 3, 5, 7, 2, 3, 7, 2, 7, 6,  // ground
        8,  10, 9,  10, 11, 9,                                                         // floor
        12, 17, 21, 24, 21, 17,                                                        // wall x = x0
        16, 19, 25, 26, 25, 19,                                                        // wall y = y1
        18, 15, 27, 22, 27, 15,                                                        // wall x = x1
        14, 13, 23, 20, 23, 13,                                                        // wall y = y0
    };
    std::vector<bool> wallVertex(vertices.size(), false);

    // Appends four corners and two triangles. The base index must be read before the insertion,
    // and the flags must grow by four as well, since they are later indexed by vertex. The last
    // argument flips the winding, which decides the side the face points to.
    const auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, bool wall, bool acbFirst) {
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        wallVertex.insert(wallVertex.end(), 4, wall);
        const int A = base, B = base + 1, C = base + 2, D = base + 3;
        if (acbFirst) {
            triangles.insert(triangles.end(), {A, C, B, D, B, C});
        } else {
            triangles.insert(triangles.end(), {A, B, C, D, C, B});
        }
    };

    for (int i = 0; i < W; ++i) {
        for (int j = 0; j < H; ++j) {
            if (hasCell({i, j})) continue;
            // Square (i, j) spans one unit from (x0 + i, y0 + j); with W = 5, column 2 covers 99.5
            // to 100.5 and so is centred on 100.
            const float S = x0 + static_cast<float>(i);
            const float U = y0 + static_cast<float>(j);
            quad({S, U, 0}, {S + 1, U, 0}, {S, U + 1, 0}, {S + 1, U + 1, 0}, false, true);
            // Walls rise only towards neighbours that hold a cell, and their windings make them
            // face that cell. Between two covered squares there is no wall, and the range tests
            // keep the lookup inside the rectangle.
            if (j + 1 < H && hasCell({i, j + 1}))
                quad({S, U + 1, 0}, {S + 1, U + 1, 0}, {S, U + 1, 1}, {S + 1, U + 1, 1}, true, true);
            if (j >= 1 && hasCell({i, j - 1})) quad({S, U, 0}, {S + 1, U, 0}, {S, U, 1}, {S + 1, U, 1}, true, false);
            if (i + 1 < W && hasCell({i + 1, j}))
                quad({S + 1, U, 0}, {S + 1, U + 1, 0}, {S + 1, U, 1}, {S + 1, U + 1, 1}, true, false);
            if (i >= 1 && hasCell({i - 1, j})) quad({S, U, 0}, {S, U + 1, 0}, {S, U, 1}, {S, U + 1, 1}, true, true);
        }
    }

    std::vector<engine::Vector2> uv;
    uv.reserve(vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        // Indexes 8 to 27 are the fixed pit's floor and wall corners, which take the constant
        // coordinate (1, 1). Ground and covered squares use their x and y instead, so the texture
        // runs on across their joins.
        const bool fixedWall = v >= 8 && v <= 27;
        if (fixedWall || wallVertex[v]) {
            uv.emplace_back(1.0f, 1.0f);
        } else {
            uv.emplace_back(vertices[v].x, vertices[v].y);
        }
    }

    auto mesh = std::make_shared<engine::Mesh>();
    // The lists are moved away here, so the loop over vertices above has to be finished first.
    // Normals are computed from both positions and triangles and therefore follow both.
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->SetUVs(std::move(uv));
    return mesh;
}

}  // namespace corvane
