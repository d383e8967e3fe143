/*
 * Builds a three-bar tower in code, drags its blocks with a simulated pointer and checks where
 * they come to rest. BuildTower assembles bars, places and blocks, subscribes to the events and
 * steps the world once; a test then drops blocks and reads the result from the hierarchy, where a
 * resting block is the child of its place. The counters tell accepted moves from refused ones and
 * show when the first bar has been emptied. Stored places must be set before BuildTower, since
 * blocks read them while it runs.
 */
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Puzzles/Hanoi/HanoiBlock.h"
#include "Puzzles/Hanoi/HanoiTowerRoot.h"
#include "Puzzles/Hanoi/HanoiTypes.h"
#include "tests/Puzzles/RotationBlocks/PuzzleRoomTestSupport.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr float BarY = -3;

class HanoiTest : public PuzzleRoomTest {
protected:
    void SetUp() override {
        PuzzleRoomTest::SetUp();
        Game::RegisterHanoiTypes(Engine::TypeRegistry::Instance());
    }

    // "Tower" / "Bars" / "Bar1" (x -4), "Bar2" (0), "Bar3" (4), each / "Places" / "P0".."P2"
    // (lowest first), with "Big" (3), "Mid" (2) and "Small" (1) stacked on Bar1. The places are
    // created in reverse so that their order comes from their names.
    void BuildTower(float barsScale = 1, const std::vector<std::string>& stored = {}) {
        auto& tower = world.CreateObject("Tower");
        root = &tower.AddComponent<Game::HanoiTowerRoot>();
        auto& barsParent = tower.CreateChild("Bars");
        barsParent.GetTransform().SetLocalScale({barsScale, barsScale, 1});
        // Local positions are divided by the scale so that the bars stand at world x -4, 0 and 4
        // whatever it is: with a scale of 2 the local x are -2, 0 and 2.
        float x = -4 / barsScale;
        for (const char* name : {"Bar1", "Bar2", "Bar3"}) {
            auto& bar = barsParent.CreateChild(name);
            bar.GetTransform().SetLocalPosition({x, BarY / barsScale, 0});
            auto& holder = bar.CreateChild("Places");
            // These heights are not divided: the lowest place is at y -3 + 0.5 = -2.5 with a scale
            // of 1, and at -3 + 2 x 0.5 = -2 with a scale of 2.
            for (int i = 2; i >= 0; --i)
                holder.CreateChild("P" + std::to_string(i)).GetTransform().SetLocalPosition({0, 0.5f + i, 0});
            root->bars.emplace_back(bar);
            x += 4 / barsScale;
        }
        int place = 0;
        for (auto [name, weight] : std::vector<std::pair<const char*, int>>{{"Big", 3}, {"Mid", 2}, {"Small", 1}}) {
            auto* placeObject = world.FindAny("Tower/Bars/Bar1/Places/P" + std::to_string(place++));
            auto& blockObject = placeObject->CreateChild(name);
            blockObject.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(5);
            // Only the top block starts with its collider on; a block underneath cannot be picked
            // up until the one above it leaves.
            blockObject.AddComponent<Engine::BoxCollider2D>().SetEnabled(std::string(name) == "Small");
            auto& block = blockObject.AddComponent<Game::HanoiBlock>();
            block.weight = weight;
            block.bars = root->bars;
            block.isStoredInEnvironment = std::find(stored.begin(), stored.end(), name) != stored.end();
            root->blocks.emplace_back(block);
            this->blocks[name] = &block;
        }
        completions = root->Completed.Subscribe([this](void*, const Engine::EventArgs&) { ++completed; });
        for (auto& [name, block] : blocks)
            moves.Add(block->Moved.Subscribe([this](void*, const Engine::EventArgs&) { ++moved; }));
        world.Step();
    }

    Game::HanoiBlock& Block(const std::string& name) { return *blocks.at(name); }
    static Engine::Vector3 Above(float barX, float height = 2) { return {barX, BarY + height, 0}; }

    // Drags the block from its centre to `to` and drops it there.
    void Drop(const std::string& name, const Engine::Vector3& to) {
        // Taken by its centre, the block has no offset to the pointer, so its centre ends exactly
        // at `to`.
        pointer.DragWorld(Block(name).GetTransform().Position(), to);
    }

    // "Bar2/P0" for a block resting there.
    std::string PlaceOf(const std::string& name) {
        const auto* place = Block(name).GetTransform().Parent();
        return place->Parent()->Parent()->GetGameObject().Name() + "/" + place->GetGameObject().Name();
    }
    bool Draggable(const std::string& name) {
        return Block(name).GetGameObject().GetComponent<Engine::BoxCollider2D>()->Enabled();
    }

    Game::HanoiTowerRoot* root = nullptr;
    std::map<std::string, Game::HanoiBlock*> blocks;
    Engine::Subscription completions;
    Engine::SubscriptionBag moves;
    int completed = 0;
    int moved = 0;
};

TEST_F(HanoiTest, DropsOutsideABarsToleranceReturnTheBlock) {
    BuildTower();
    const Engine::Vector3 start = Block("Small").GetTransform().Position();
    // A drop counts strictly above the bar's origin at y -3 and within 1.5 to its side, so height
    // 0 and x 1.6 both miss Bar2.
    const std::vector<std::pair<const char*, Engine::Vector3>> drops = {
        {"level with the bar's origin", Above(0, 0)},
        {"below the bar's origin", Above(0, -0.5f)},
        {"too far to the side", {1.6f, BarY + 2, 0}},
        {"too high", Above(0, 7.5f)},
        {"on its own bar", Above(-4)},
    };
    for (const auto& [what, to] : drops) {
        Drop("Small", to);
        EXPECT_EQ(PlaceOf("Small"), "Bar1/P2") << what;
        EXPECT_EQ(Block("Small").GetTransform().Position(), start) << what;
    }
    EXPECT_EQ(moved, 0);
}

TEST_F(HanoiTest, DraggedBlockFollowsThePointerAboveTheOthers) {
    BuildTower();
    auto& sprite = *Block("Small").GetGameObject().GetComponent<Engine::SpriteRenderer>();
    const Engine::Vector3 start = Block("Small").GetTransform().Position();
    // Grab off-centre: the offset between block and pointer is kept.
    pointer.PressAtWorld(start + Engine::Vector3{0.3f, 0.2f, 0});
    world.Step();
    EXPECT_EQ(sprite.SortingOrder(), 15);
    // With the grab offset of (0.3, 0.2), the pointer at (1.3, 0.2) puts the block at (1, 0). That
    // is 1 to the side of Bar2 and 3 above its origin, so the release places it there.
    pointer.MoveToWorld({1.3f, 0.2f, 0});
    world.Step();
    EXPECT_EQ(Block("Small").GetTransform().Position(), (Engine::Vector3{1, 0, start.z}));
    pointer.Release();
    world.Step();
    EXPECT_EQ(sprite.SortingOrder(), 5);
    EXPECT_EQ(PlaceOf("Small"), "Bar2/P0");
}

TEST_F(HanoiTest, BlocksStandOnlyOnHeavierBlocksAndOnlyTopBlocksAreDraggable) {
    BuildTower();
    Drop("Small", Above(0));
    EXPECT_EQ(PlaceOf("Small"), "Bar2/P0") << "an empty bar takes any block";
    EXPECT_EQ(Block("Small").InitialPosition(), Block("Small").GetTransform().Position());
    EXPECT_TRUE(Draggable("Mid")) << "uncovered on the bar it left";
    EXPECT_EQ(moved, 1);

    Drop("Mid", Above(0));
    EXPECT_EQ(PlaceOf("Mid"), "Bar1/P1") << "heavier than the top block";
    Drop("Mid", Above(4));
    EXPECT_EQ(PlaceOf("Mid"), "Bar3/P0");
    EXPECT_TRUE(Draggable("Big"));

    // Raised to match Mid, which lies on Bar3 with weight 2; once it is back at 1, Bar3 takes the
    // block.
    Block("Small").weight = 2;
    Drop("Small", Above(4));
    EXPECT_EQ(PlaceOf("Small"), "Bar2/P0") << "an equal weight is refused";
    Block("Small").weight = 1;
    Drop("Small", Above(4, 3));
    EXPECT_EQ(PlaceOf("Small"), "Bar3/P1");
    EXPECT_FALSE(Draggable("Mid")) << "covered now";
    EXPECT_TRUE(Draggable("Small"));
    EXPECT_EQ(moved, 3);
}

TEST_F(HanoiTest, ADropWithinTwoBarsGoesToTheFirstAndTolerancesFollowTheTowerScale) {
    BuildTower(2);
    // Scaled tolerance: 1.5 x 2 = 3 to the side.
    Drop("Small", {2.9f, BarY + 2, 0});
    // Bar3 is nearer (1.1 against 2.9) and also within 3, yet Bar2 wins because it comes first in
    // the list.
    EXPECT_EQ(PlaceOf("Small"), "Bar2/P0");

    // Times the scale of 2 this reaches 200, so all bars are in range and the order, the weights
    // and the block's own bar decide.
    Block("Mid").epsilonX = 100;
    Drop("Mid", Above(2));
    EXPECT_EQ(PlaceOf("Mid"), "Bar3/P0") << "Bar2 refuses the heavier block, Bar3 is next";

    Block("Small").epsilonX = 100;
    Drop("Small", Above(-2));
    EXPECT_EQ(PlaceOf("Small"), "Bar1/P1") << "Bar1 and Bar3 both take it; Bar1 comes first";
}

TEST_F(HanoiTest, AFullBarRefusesTheBlockAndKeepsItsTopDraggable) {
    BuildTower();
    Drop("Small", Above(0));
    // The stones are no blocks, but a child in a place is enough to occupy it; with Small on P0,
    // Bar2 is full.
    for (const char* place : {"P1", "P2"})
        TappableChild(*world.FindAny(std::string("Tower/Bars/Bar2/Places/") + place), "Stone", 0, 0);
    // Lighter than Small's 1, so weight cannot be what refuses the drop.
    Block("Mid").weight = 0;
    Drop("Mid", Above(0, 4));
    EXPECT_EQ(PlaceOf("Mid"), "Bar1/P1");
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "has no free place"));
    EXPECT_TRUE(Draggable("Small"));
    EXPECT_TRUE(Draggable("Mid"));
}

TEST_F(HanoiTest, EmptyingTheFirstBarCompletesAfterEachSuchMove) {
    BuildTower();
    Drop("Small", Above(4));
    Drop("Mid", Above(0));
    Drop("Small", Above(0, 3));
    EXPECT_EQ(completed, 0);
    // Small rests on Mid on Bar2 and Bar3 is empty, so Big can leave Bar1 for it. That empties
    // Bar1, and the count goes from 0 to 1.
    Drop("Big", Above(4));
    EXPECT_EQ(PlaceOf("Big"), "Bar3/P0");
    EXPECT_EQ(completed, 1) << "blocks spread over the other bars";
    Drop("Small", Above(4, 3));
    EXPECT_EQ(completed, 2);
    // With a block back on Bar1 the bar is no longer empty, so this move completes nothing.
    Drop("Small", Above(-4));
    EXPECT_EQ(completed, 2);
}

TEST_F(HanoiTest, StoredPlacesAreRestoredWhenAsked) {
    // The value is bar and place joined by a dot. P1 is taken as stored although P0 below it is
    // empty: restoring does not move the block down.
    Environment().Set("Hanoi Block Small", "Bar2.P1");
    Environment().Set("Hanoi Block Mid", "nodot");
    Environment().Set("Hanoi Block Big", "Bar3.P1");
    BuildTower(1, {"Small", "Mid"});
    EXPECT_EQ(PlaceOf("Small"), "Bar2/P1");
    EXPECT_EQ(Block("Small").InitialPosition(), Block("Small").GetTransform().Position());
    EXPECT_EQ(PlaceOf("Mid"), "Bar1/P1");
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "names no bar and place"));
    EXPECT_EQ(PlaceOf("Big"), "Bar1/P0") << "not asked to restore";
}

}  // namespace
