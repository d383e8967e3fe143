/*
 * Drives a 3 x 3 grid of blocks with simulated taps and checks which cells are open, which events
 * are raised, and when the root resets or completes. Build makes the scene, subscribes recorders
 * to the cells and the root, and only then steps the world. Tap clears the per-tap records before
 * it acts, so nexted and refreshed describe the latest tap, while completed counts over the whole
 * test. Cells go by their 1-based number throughout, and a cell counts as open while its collider
 * is enabled.
 */
#include "Puzzles/PathFinder/PathFinderTest.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Puzzles/PathFinder/PathFinderBlock.h"
#include "Puzzles/PathFinder/PathFinderRoot.h"
#include "Puzzles/PathFinder/PathFinderTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class PathFinderGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterRenderTypes();
        Game::RegisterPathFinderTypes(Engine::TypeRegistry::Instance());
        pointer.CreateMainCamera();
    }

    // Sets the bool through the type registry by its field name. The result of FindField is
    // dereferenced at once, so the name must be that of a registered field.
    static void SetFlag(Game::PathFinderBlock& cell, const char* field) {
        *cell.GetTypeInfo()->FindField(field)->Get<bool>(cell) = true;
    }

    // "Grid" (root, 3 columns) / "Cells" (colouring aid) / "Cell1" .. "Cell9" row-major, all
    // authored open; cell 1 is the start, cell 9 the goal.
    void Build(std::vector<int> path) {
        auto& grid = world.CreateObject("Grid");
        root = &grid.AddComponent<Game::PathFinderRoot>();
        root->cols = 3;
        root->correctPath = std::move(path);
        auto& parent = grid.CreateChild("Cells");
        parent.AddComponent<Game::PathFinderTest>();
        root->parentObject = parent;
        for (int i = 1; i <= 9; ++i) {
            auto& object = parent.CreateChild("Cell" + std::to_string(i));
            // Columns run left to right from x = -2 and rows top to bottom from y = 2, two units
            // apart. Cell 6 has column 5 % 3 = 2 and row 5 / 3 = 1, which puts it at (2, 0).
            object.GetTransform().SetPosition({2.0f * ((i - 1) % 3) - 2, 2 - 2.0f * ((i - 1) / 3), 0});
            object.AddComponent<Engine::BoxCollider2D>();
            object.AddComponent<Engine::SpriteRenderer>().SetColor({0.5f, 0.5f, 0.5f, 1});
            auto& cell = object.AddComponent<Game::PathFinderBlock>();
            cells.push_back(&cell);
            // Nexted is recorded in a vector because its order is checked; Refreshed goes into a
            // set, where order and repeats are lost.
            subscriptions.Add(cell.Nexted.Subscribe([this](void* sender, const Game::PathFinderNextEventArgs& e) {
                EXPECT_NE(sender, nullptr);
                nexted.push_back(Number(e.sceneObject));
            }));
            subscriptions.Add(cell.Refreshed.Subscribe(
                [this](void*, const Game::PathFinderRefreshEventArgs& e) { refreshed.insert(Number(e.sceneObject)); }));
        }
        SetFlag(*cells.front(), "isFirstBlock");
        SetFlag(*cells.back(), "isLastBlock");
        subscriptions.Add(root->Completed.Subscribe([this](void*, const Engine::EventArgs&) { ++completed; }));
        // The path, the flags and the subscriptions are all in place before this first step, so
        // whatever the objects do on starting sees the finished setup.
        world.Step();
    }

    // Finds the object by address in cells, whose order is that of creation, so position 0 gives
    // cell 1. An object that is no cell, or null, gives 0.
    int Number(const Engine::GameObject* object) const {
        for (size_t i = 0; i < cells.size(); ++i)
            if (&cells[i]->GetGameObject() == object) return static_cast<int>(i) + 1;
        return 0;
    }

    // The records are cleared before the tap because the events arrive while it runs. A failed
    // ASSERT_TRUE leaves only this helper; the calling test goes on.
    void Tap(int cell) {
        nexted.clear();
        refreshed.clear();
        ASSERT_TRUE(pointer.Tap("Cell" + std::to_string(cell))) << cell;
    }

    // Reads the colliders rather than any field of the blocks, since the collider is what makes a
    // cell tappable.
    std::set<int> OpenCells() const {
        std::set<int> open;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->GetComponent<Engine::Collider2D>()->Enabled()) open.insert(static_cast<int>(i) + 1);
        return open;
    }

    // Takes the 1-based cell number; 0, the "no cell" result of Number, would index before the
    // first element.
    Engine::Color ColourOf(int cell) const { return cells[cell - 1]->GetComponent<Engine::SpriteRenderer>()->GetColor(); }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
    Game::PathFinderRoot* root = nullptr;
    std::vector<Game::PathFinderBlock*> cells;
    // Declared after world, so it is destroyed before the world is.
    Engine::SubscriptionBag subscriptions;
    std::vector<int> nexted;
    std::set<int> refreshed;
    int completed = 0;
};

// Each case taps along its own path and checks the state after the last tap. The expected Nexted
// order is left, above, right, below: a tap on 5 gives 4, 2, 6, 8. Neighbours are those of the
// grid, not of the numbering, so 3 and 4 do not open each other although their numbers adjoin.
TEST_F(PathFinderGridTest, TapOpensOnlyUntappedGridNeighbours) {
    struct Case {
        std::vector<int> taps;  // also the path, so that no tap resets
        std::set<int> open;     // cell 1 is left as authored by a tap
        std::vector<int> nexted;
    };
    const Case cases[] = {
        {{5}, {1, 2, 4, 6, 8}, {4, 2, 6, 8}},
        {{5, 4}, {1, 7}, {7}},          // 5 is tapped already; 1 is never opened
        {{5, 6}, {1, 3, 9}, {3}},       // the goal opens without Nexted
        {{3}, {1, 2, 6}, {2, 6}},       // no row change to 4
        {{4}, {1, 5, 7}, {5, 7}},       // no row change to 3
    };
    for (const auto& c : cases) {
        // Every case after the first replaces the grid of the case before. Build appends to cells,
        // so without the clear, Number and the start and goal flags would still work on the old
        // cells. The step lets the destroyed grid go before new cells take the same names.
        if (root) {
            subscriptions.Clear();
            cells.clear();
            Engine::Destroy(root->GetGameObject());
            world.Step();
        }
        Build(c.taps);
        for (int tap : c.taps) Tap(tap);
        EXPECT_EQ(OpenCells(), c.open) << c.taps.size() << " taps, first " << c.taps.front();
        // Holds the last tap alone: for {5, 6} the tap on 6 raises Nexted for 3, not for the
        // tapped 5 or the goal 9.
        EXPECT_EQ(nexted, c.nexted) << c.taps.front();
        EXPECT_EQ(refreshed.count(9), 0u) << "the goal cell raises no Refreshed in a tap";
        // An opened neighbour is painted black. Taking front() requires that every case expects at
        // least one Nexted.
        EXPECT_EQ(ColourOf(c.nexted.front()), Engine::Color::Black());
    }
}

// Taps 1 and 2 follow the path, which leaves 3 expected; 5 is open by then but is not 3, so the
// root puts everything back. The test then walks the path again to show that no trace of the
// failed attempt remains.
TEST_F(PathFinderGridTest, WrongTapResetsTheWholeGrid) {
    Build({1, 2, 3, 6, 9});
    Tap(1);
    Tap(2);
    EXPECT_EQ(root->currentBlock, 3);
    Tap(5);  // open as 2's neighbour, but off the path
    EXPECT_EQ(OpenCells(), (std::set<int>{1}));
    for (auto* cell : cells) EXPECT_FALSE(cell->WasPressed) << cell->index;
    EXPECT_EQ(root->currentBlock, 1);
    // After a reset the expected cell is already taken from the path, so index stands at 1 rather
    // than 0.
    EXPECT_EQ(root->index, 1);
    // The set drops repeats, so a size of 9 proves that all nine cells took part, the goal
    // included, which an ordinary tap leaves out.
    EXPECT_EQ(refreshed.size(), 9u) << "every cell raises Refreshed for itself";
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(ColourOf(i), Engine::Color::White()) << i;

    // The path can be walked again from its start.
    for (int tap : {1, 2, 3, 6}) Tap(tap);
    // The walk stops one cell short: 9 is now expected, and completion waits for the tap on it.
    EXPECT_EQ(root->currentBlock, 9);
    EXPECT_EQ(completed, 0);
}

// Follows the whole path and records which kind of event each tapped cell raises. The start raises
// First, the cells between raise Back and the goal raises Last, once each and in the order of the
// taps.
TEST_F(PathFinderGridTest, WalkingThePathCompletesOnTheGoalAndLeavesNothingOpen) {
    Build({1, 2, 3, 6, 9});
    std::vector<std::string> kinds;
    for (auto* cell : cells) {
        subscriptions.Add(cell->First.Subscribe([&](void*, const Game::PathFinderFirstBlockEventArgs& e) {
            kinds.push_back("First" + std::to_string(Number(e.sceneObject)));
        }));
        subscriptions.Add(cell->Back.Subscribe([&](void*, const Game::PathFinderBackEventArgs& e) {
            kinds.push_back("Back" + std::to_string(Number(e.sceneObject)));
        }));
        subscriptions.Add(cell->Last.Subscribe([&](void*, const Game::PathFinderLastBlockEventArgs& e) {
            kinds.push_back("Last" + std::to_string(Number(e.sceneObject)));
        }));
    }
    for (int tap : {1, 2, 3, 6, 9}) Tap(tap);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(kinds, (std::vector<std::string>{"First1", "Back2", "Back3", "Back6", "Last9"}));
    // Tap(9) cleared the record, so this speaks of the goal's tap and not of the earlier ones.
    EXPECT_TRUE(nexted.empty()) << "the goal opens no neighbour";
    EXPECT_TRUE(OpenCells().empty());
    EXPECT_EQ(root->currentBlock, 9) << "nothing is reset after completion";
}

// Both edge tests return true when the cell does not lie at the edge in question, so a false
// result marks the edge. Cell 1 stands in the first column but gives true as well, which is why
// the left set holds 4 and 7 only.
TEST_F(PathFinderGridTest, EdgeTestsFollowTheColumns) {
    Build({1});
    const std::set<int> firstColumnBelowTop{4, 7};
    const std::set<int> lastColumn{3, 6, 9};
    for (auto* cell : cells) {
        EXPECT_EQ(cell->childCount, 9);
        // The separator is the row length, equal to the cols of 3 that Build gave the root.
        EXPECT_EQ(cell->separator, 3);
        EXPECT_EQ(cell->IsLeftEdgeException(), firstColumnBelowTop.count(cell->index) == 0) << cell->index;
        EXPECT_EQ(cell->IsRightEdgeException(), lastColumn.count(cell->index) == 0) << cell->index;
    }
}

// Covers a root with an empty path and cells that find no row length. With no path no cell can be
// the right one, so the tap on 5 acts as a wrong tap and leaves the start alone open.
TEST_F(PathFinderGridTest, MissingSetupIsLoggedAndTapsStaySafe) {
    Build({});
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "has no solution path"));
    Tap(5);
    EXPECT_EQ(OpenCells(), (std::set<int>{1}));

    // A row length of 0 makes one row: no division by it, no neighbour above or below.
    root->cols = 0;
    auto& lonely = world.CreateObject("Lonely");
    auto& parent = lonely.CreateChild("Cells");
    for (int i = 1; i <= 3; ++i) parent.CreateChild("Row" + std::to_string(i)).AddComponent<Game::PathFinderBlock>();
    world.Step();
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "finds no row length"));
    auto* middle = parent.GetTransform().GetChild(1).GetGameObject().GetComponent<Game::PathFinderBlock>();
    // The Row blocks have no colliders for the pointer to hit, so the handler is called directly.
    // Row2 is used because it has a neighbour on either side in the single row.
    middle->OnPointerUpAsButton();
    EXPECT_TRUE(middle->WasPressed);
    EXPECT_TRUE(middle->IsLeftEdgeException());
    EXPECT_TRUE(middle->IsRightEdgeException());
}

}  // namespace
