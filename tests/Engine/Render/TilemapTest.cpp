/*
 * Checks that a tilemap loaded from scene text converts between world points and cells, hands out
 * shared tile assets and reports bad entries. The fixture registers three tile files, loads a
 * small maze and keeps a pointer to its tilemap, which the tests check for null before use. The
 * error test uses the plain render fixture instead, so that its tile path has no file behind it.
 */
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Tilemap.h"
#include "RenderTestSupport.h"

using namespace Engine;

namespace {

// A maze of 0.5-unit cells whose grid origin sits at (-2, -1).
constexpr const char* MazeScene = R"({
  "scene": "Maze",
  "objects": [ { "name": "Maze", "transform": { "position": [-2, -1, 0] },
    "components": [ { "type": "Tilemap", "fields": {
      "cellSize": [0.5, 0.5, 0],
      "tiles": [ { "cell": [0, 0], "tile": "Desert/Maze/wall" },
                 { "cell": [1, 0], "tile": "Desert/Maze/road" },
                 { "cell": [-1, -2], "tile": "Desert/Maze/finish" },
                 { "cell": [1, 0], "tile": "Desert/Maze/wall" } ] } } ] } ]
})";

}  // namespace

class TilemapTest : public RenderTest {
protected:
    // The tile files must be registered before the scene that names them is loaded. They share one
    // sprite path, which the sprite comparison further down needs.
    TilemapTest() {
        for (const char* name : {"wall", "road", "finish"}) {
            world.SetResource(std::string("Assets/Desert/Maze/") + name + ".tile",
                              R"({ "sprite": "Desert/Maze/stone", "color": [1, 1, 1, 1] })");
        }
        world.LoadSceneText("Maze", MazeScene);
        map = world.FindAny("Maze")->GetComponent<Tilemap>();
    }

    // Loads through the same cache as the scene, so the result can be compared by pointer with
    // what GetTile returns.
    std::shared_ptr<Tile> TileAsset(const std::string& name) {
        return AssetCache::Instance().Load<Tile>("Desert/Maze/" + name);
    }

    // Owned by the world; it stays null if the scene gave no such component.
    Tilemap* map = nullptr;
};

TEST_F(TilemapTest, WorldPointsMapToCellsAndBack) {
    ASSERT_NE(map, nullptr);
    struct Case {
        Vector3 world;
        Vector3Int cell;
    };
    // A cell is the offset from the origin divided by 0.5 and rounded down. For x = -2.01 that is
    // -0.02, so cell -1, where cutting off the fraction would give 0. A point on a shared edge
    // belongs to the higher cell: -1.5 gives 1. The z of 5 has no effect.
    const Case cases[] = {
        {{-2, -1, 0}, {0, 0, 0}},       {{-1.76f, -0.76f, 5}, {0, 0, 0}}, {{-1.5f, -1, 0}, {1, 0, 0}},
        {{-2.01f, -1, 0}, {-1, 0, 0}},  {{-2.3f, -1.9f, 0}, {-1, -2, 0}}, {{0, 0, 0}, {4, 2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map->WorldToCell(c.world), c.cell) << c.world.x << ", " << c.world.y;
    }
    EXPECT_EQ(map->GetCellCenterWorld({0, 0, 0}), Vector3(-1.75f, -0.75f, 0));
    EXPECT_EQ(map->GetCellCenterWorld({-1, -2, 0}), Vector3(-2.25f, -1.75f, 0));
    EXPECT_EQ(map->WorldToCell(map->GetCellCenterWorld({3, -4, 0})), Vector3Int(3, -4, 0));
    // CellToWorld gives the cell's lower-left corner, -2 + 0.5 and -1 + 0.5, not its centre.
    EXPECT_EQ(map->CellToWorld({1, 1, 0}), Vector3(-1.5f, -0.5f, 0));
}

TEST_F(TilemapTest, TilesCompareAsTheSharedAssetsTheirPathsName) {
    ASSERT_NE(map, nullptr);
    const auto wall = TileAsset("wall");
    const auto finish = TileAsset("finish");
    ASSERT_TRUE(wall && finish);

    EXPECT_EQ(map->GetTile({0, 0, 0}), wall);
    EXPECT_EQ(map->GetTile({-1, -2, 0}), finish);
    // A cell listed twice keeps its last tile.
    EXPECT_EQ(map->GetTile({1, 0, 0}), wall);
    // The scene lists four entries, but two of them name cell (1, 0).
    EXPECT_EQ(map->Tiles().size(), 3u);
    EXPECT_EQ(map->GetTile({5, 5, 0}), nullptr);
    // Tiles built from one sprite path share that sprite.
    EXPECT_EQ(wall->GetSprite(), finish->GetSprite());

    map->SetTile({5, 5, 0}, finish);
    // Setting null removes the tile, so the cell also stops counting for the bounds.
    map->SetTile({0, 0, 0}, nullptr);
    EXPECT_EQ(map->GetTile({5, 5, 0}), finish);
    EXPECT_FALSE(map->HasTile({0, 0, 0}));
    EXPECT_EQ(map->GetTile({1, 0, 0}), wall);

    const Bounds bounds = map->GetBounds();
    // Cells (1, 0), (-1, -2) and (5, 5) are left. The lowest corner is -2 - 0.5 and -1 - 1. The
    // far edge of cell 5 is 6 * 0.5 = 3 from the origin, giving 1 and 2.
    EXPECT_EQ(bounds.Min(), Vector3(-2.5f, -2, 0));
    EXPECT_EQ(bounds.Max(), Vector3(1, 2, 0));
}

TEST_F(RenderTest, UnreadableTileIsReportedByTheSceneFile) {
    world.LoadSceneText("Maze", R"({ "scene": "Maze", "objects": [ { "name": "Maze",
        "components": [ { "type": "Tilemap", "fields": { "tiles": [ { "cell": [0, 0], "tile": "Desert/Maze/gone" },
                                                                      { "cell": [0.5, 1] } ] } } ] } ] })");
    auto* map = world.FindAny("Maze")->GetComponent<Tilemap>();
    // Bad entries do not cost the component: the map exists, the cell with the unknown tile stays
    // empty, and both entries are reported.
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetTile({0, 0, 0}), nullptr);
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "Desert/Maze/gone"));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "cell"));
}
