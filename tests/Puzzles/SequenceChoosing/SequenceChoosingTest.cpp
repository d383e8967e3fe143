/*
 * Tests blocks that must be pressed in a given order. A press raises the pressed block; the root
 * compares it with the one it expects and either moves on, completes at the end of the order, or
 * starts the order again and sinks the other blocks. Build wires three blocks that move
 * themselves, and Press taps them one by one with a second of movement after each. The tests read
 * progress from the root's current button and index, and success from the heights of the blocks.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Puzzles/SequenceChoosing/ChoosingTheSequenceBlock.h"
#include "Puzzles/SequenceChoosing/ChoosingTheSequenceRoot.h"
#include "Puzzles/SequenceChoosing/SequenceChoosingTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class SequenceChoosingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::RegisterSequenceChoosingTypes(Engine::TypeRegistry::Instance());
        pointer.CreateMainCamera();
    }

    // "Puzzle" (root) / "Buttons" / blocks "A", "B", "C" at x = -3, 0, 3, each moving itself;
    // `order` names the blocks to press in turn.
    void Build(const std::vector<std::string>& order) {
        auto& rootObject = world.CreateObject("Puzzle");
        root = &rootObject.AddComponent<Game::ChoosingTheSequenceRoot>();
        auto& parent = rootObject.CreateChild("Buttons");
        root->buttons = parent;
        float x = -3;
        for (const char* name : {"A", "B", "C"}) {
            auto& object = parent.CreateChild(name);
            object.GetTransform().SetPosition({x, 0, 0});
            object.AddComponent<Engine::BoxCollider2D>();
            auto& block = object.AddComponent<Game::ChoosingTheSequenceBlock>();
            block.objectToMove = object;
            blocks[name] = &block;
            x += 3;
        }
        // Filled after the blocks exist, since names are looked up here; at() throws for a name
        // other than A, B or C.
        for (const auto& name : order) root->correctOrderedButtons.emplace_back(blocks.at(name)->GetGameObject());
        completions = root->Completed.Subscribe([this](void* sender, const Engine::EventArgs&) {
            EXPECT_EQ(sender, root);
            ++completed;
        });
        world.Step();
    }

    // Taps each block and lets it move for a second.
    void Press(const std::string& names) {
        for (char name : names) {
            ASSERT_TRUE(pointer.Tap(std::string(1, name)));
            // A second is ample for both ways. Rising covers 2 units at 10 units a second, and
            // sinking shrinks the height by 5/60 a frame, which over 60 frames leaves about half a
            // percent of it.
            world.StepSeconds(1);
        }
    }

    float Height(const std::string& name) const { return blocks.at(name)->GetTransform().Position().y; }
    // A rising block stops at or just above its target of 2, so the test is "at least" and not
    // "equal".
    bool Raised(const std::string& name) const { return Height(name) >= 2.0f; }
    // Sinking only approaches 0, so a small rest is accepted. A block on its way is neither raised
    // nor sunk.
    bool Sunk(const std::string& name) const { return Height(name) < 0.05f; }
    bool Expects(const std::string& name) const { return root->currentButton == &blocks.at(name)->GetGameObject(); }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
    Game::ChoosingTheSequenceRoot* root = nullptr;
    std::map<std::string, Game::ChoosingTheSequenceBlock*> blocks;
    Engine::Subscription completions;
    int completed = 0;
};

// Completion comes with the last block of the order and not before. Afterwards the root still
// expects that block, so the test goes on to press it again and then a different one.
TEST_F(SequenceChoosingTest, RightOrderCompletesOnLastBlockAndKeepsAllRaised) {
    Build({"A", "B", "C"});
    Engine::GameObject* pressedObject = nullptr;
    auto pressed = blocks["B"]->Pressed.Subscribe([&](void* sender, const Game::ChoosingTheSequenceEventArgs& e) {
        EXPECT_EQ(sender, blocks["B"]);
        pressedObject = e.sceneObject;
    });

    Press("AB");
    EXPECT_EQ(pressedObject, &blocks["B"]->GetGameObject());
    EXPECT_EQ(completed, 0);
    Press("C");
    EXPECT_EQ(completed, 1);
    for (const char* name : {"A", "B", "C"}) EXPECT_TRUE(Raised(name)) << name;

    // The last block stays expected: pressing it again completes again; another block restarts.
    Press("C");
    EXPECT_EQ(completed, 2);
    Press("B");
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(Expects("A"));
    // The index is one ahead of the expected block: with A expected, the first in the order, it is
    // already 1.
    EXPECT_EQ(root->currentButtonIndex, 1);
    EXPECT_TRUE(Sunk("A"));
    EXPECT_TRUE(Sunk("C"));
    EXPECT_TRUE(Raised("B"));
}

// C is pressed where B is expected. The wrong block stays up while the others sink, and it goes
// down only when the order is begun again with A.
TEST_F(SequenceChoosingTest, WrongPressSinksTheOthersAndRestartsTheOrder) {
    Build({"A", "B", "C"});
    Press("AC");
    EXPECT_TRUE(Raised("C")) << "the wrong block stays raised";
    EXPECT_TRUE(Sunk("A"));
    EXPECT_TRUE(Sunk("B"));
    EXPECT_TRUE(Expects("A"));

    Press("A");
    EXPECT_TRUE(Sunk("C")) << "a new start of the order sinks what a failed attempt left raised";
    EXPECT_TRUE(Raised("A"));
    EXPECT_TRUE(Expects("B"));
    EXPECT_EQ(root->currentButtonIndex, 2);

    // The same correct block twice in a row: the second press is wrong.
    Press("A");
    // The root expected B after the first A, so the second counts as a mistake and does not serve
    // as a new first press: A is expected once more.
    EXPECT_TRUE(Expects("A"));
    EXPECT_EQ(root->currentButtonIndex, 1);
    EXPECT_EQ(completed, 0);
}

// The single block is both first and last, so it stays expected after completing. A wrong press
// between costs nothing: "BB" gives two completions, and "AB" adds one for the B.
TEST_F(SequenceChoosingTest, OrderOfOneBlockCompletesOnEveryPress) {
    Build({"B"});
    Press("BB");
    EXPECT_EQ(completed, 2);
    Press("AB");
    EXPECT_EQ(completed, 3);
}

// Follows one block frame by frame at 60 frames a second. Rising adds the same step each frame,
// sinking takes away the same fraction of the height that is left.
TEST_F(SequenceChoosingTest, BlockRisesAtConstantRateAndSinksByShrinkingFactor) {
    Build({"A", "B"});
    auto& block = *blocks["A"];
    // The target is the starting position raised by 2.
    EXPECT_EQ(block.positionToMove, (Engine::Vector3{-3, 2, 0}));
    ASSERT_TRUE(pointer.Tap("A"));  // the release frame already moved it once
    // Distance 2 times speed 5 over 60 frames gives 1/6 of a unit a frame, so the way up takes
    // about 12 frames.
    const float step = 2.0f * 5.0f / 60.0f;
    EXPECT_NEAR(Height("A"), step, 1e-4f);
    world.Step();
    EXPECT_NEAR(Height("A"), 2 * step, 1e-4f);
    world.StepSeconds(1);
    EXPECT_FALSE(block.moveUp);
    EXPECT_GE(Height("A"), 2.0f);
    EXPECT_LT(Height("A"), 2.0f + step) << "overshoots by less than one step";
    EXPECT_FLOAT_EQ(block.GetTransform().Position().x, -3.0f);

    const float top = Height("A");
    root->MoveBack(block.GetTransform());
    world.Step();
    // One frame leaves 55/60 of the height: from 2 the block would come down to about 1.83.
    EXPECT_NEAR(Height("A"), top * (1 - 5.0f / 60.0f), 1e-4f);
    EXPECT_TRUE(block.moveBack);
    EXPECT_FALSE(block.moveUp);
}

// The root has neither an order nor a parent of blocks, and the block has no object to move. Each
// gap is logged when the objects start, and a tap then leaves moveUp unset.
TEST_F(SequenceChoosingTest, MissingSetupIsLoggedAndPressesStaySafe) {
    auto& rootObject = world.CreateObject("Puzzle");
    root = &rootObject.AddComponent<Game::ChoosingTheSequenceRoot>();
    auto& object = world.CreateObject("Lonely");
    object.AddComponent<Engine::BoxCollider2D>();
    auto& block = object.AddComponent<Game::ChoosingTheSequenceBlock>();
    world.Step();
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "has no order of blocks"));
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "has no parent of blocks"));
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "has no object to move"));

    ASSERT_TRUE(pointer.Tap("Lonely"));
    world.Step(3);
    EXPECT_FALSE(block.moveUp);
    Game::ChoosingTheSequenceEventArgs e;
    e.sceneObject = &object;
    // The lonely block is not among the root's buttons, so the event is handed to the root
    // directly. With an empty order there is no block to expect: currentButton stays null and the
    // index rests at 1.
    root->OnPressed(&block, e);
    EXPECT_EQ(root->currentButtonIndex, 1);
    EXPECT_EQ(root->currentButton, nullptr);
}

}  // namespace
