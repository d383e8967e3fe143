/*
 * Tests a safe whose keys write symbols onto a strip and whose code is judged once the strip is
 * full. A pressed key adds its character to the strip's code and a copy of itself to the next free
 * slot; the last slot raises Completed, and the root and a PuzzleHandler then settle right or
 * wrong. The number of slots comes from the length of the root's correct code, so a strip without
 * a root has none. Build only wires the scene: each test steps the world before it presses keys.
 */
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Puzzles/CodePuzzle/PuzzleHandler.h"
#include "Puzzles/SafeBox/SafeBox.h"
#include "Puzzles/SafeBox/SafeBoxTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::SafeBoxRootObject;
using Game::SafeBoxSetSymbol;

// "Safe" (root, animator) with the strip "Safe/Strip" (8 x 1 collider at (0, 3), scaled by 2)
// and keys "Safe/Keys/<c>" in a row below, judged by a PuzzleHandler.
class SafeBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterAnimationTypes();
        Game::RegisterSafeBoxTypes(Engine::TypeRegistry::Instance());
        pointer.CreateMainCamera();
    }
    void TearDown() override { Engine::World::Reset(); }

    // Without a root there is no judge either, and root stays null; the strip and the keys are
    // made in both cases.
    void Build(const std::string& correctCode, bool withRoot = true) {
        auto& rootObject = world.CreateObject("Safe");
        animator = &rootObject.AddComponent<Engine::Animator>();
        auto& stripObject = rootObject.CreateChild("Strip");
        stripObject.GetTransform().SetPosition({0, 3, 0});
        stripObject.GetTransform().SetLocalScale({2, 2, 1});
        // The size is local: scaled by 2 it measures 8 x 1 in the world.
        stripObject.AddComponent<Engine::BoxCollider2D>().SetSize({4, 0.5f});
        strip = &stripObject.AddComponent<SafeBoxSetSymbol>();
        auto& keys = rootObject.CreateChild("Keys");
        float x = -3;
        for (char c : std::string("1234")) {
            auto& key = keys.CreateChild(std::string(1, c));
            key.GetTransform().SetPosition({x, -2, 0});
            x += 2;
            key.AddComponent<Engine::BoxCollider2D>();
            key.AddComponent<Game::SafeBoxSymbolPress>().codeCharacter = std::string(1, c);
        }
        if (withRoot) {
            root = &rootObject.AddComponent<SafeBoxRootObject>();
            root->correctCode = correctCode;
            root->safeBoxSetNumber = *strip;
            auto& handler = world.CreateObject("Judge").AddComponent<Game::PuzzleHandler>();
            handler.rootObject = *root;
            successes = handler.PuzzleSuccessful.Subscribe([this](void*, const Engine::EventArgs&) { ++solved; });
        }
        listen = strip->Completed.Subscribe([this](void*, const Game::CodeEventArgs& e) { codes.push_back(e.code); });
    }

    void Press(const std::string& keys) {
        for (char c : keys) ASSERT_TRUE(pointer.Tap("Safe/Keys/" + std::string(1, c)));
    }
    // The child must exist, so the tests assert the child count before they ask for a copy.
    Engine::Vector3 Copy(size_t i) { return strip->GetTransform().GetChild(i).Position(); }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
    SafeBoxRootObject* root = nullptr;
    SafeBoxSetSymbol* strip = nullptr;
    Engine::Animator* animator = nullptr;
    std::vector<std::string> codes;
    int solved = 0;
    Engine::Subscription successes, listen;
};

TEST_F(SafeBoxTest, EachKeyFillsTheNextSlotAndAFullStripIsJudged) {
    Build("4213");
    world.Step();
    // The collider is 8 wide: four slots of 2, centred at -3, -1, 1 and 3.
    EXPECT_EQ(strip->NumberOfDigits(), 4);
    // Half a slot: 8 / 4 / 2 = 1. The strip begins at x = -4, so the first copy is centred at -3
    // and the third at -4 + 1 + 2 x 2 = 1.
    EXPECT_FLOAT_EQ(strip->DistanceToCentre(), 1);
    Press("421");
    ASSERT_EQ(strip->GetTransform().ChildCount(), 3u);
    EXPECT_EQ(Copy(0), (Engine::Vector3{-3, 3, -0.1f}));
    EXPECT_EQ(Copy(2), (Engine::Vector3{1, 3, -0.1f}));
    // The strip is scaled by 2, yet a copy keeps the world size of its key.
    EXPECT_EQ(strip->GetTransform().GetChild(0).LossyScale(), (Engine::Vector3{1, 1, 1}));
    // A copy carries the key's collider along; it is switched off, so a tap on the strip does not
    // act as a key press.
    EXPECT_FALSE(strip->GetTransform().GetChild(0).GetGameObject().GetComponent<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(codes.empty());

    Press("3");
    EXPECT_EQ(codes, std::vector<std::string>{"4213"});
    EXPECT_EQ(solved, 1);
    EXPECT_TRUE(animator->WasTriggerSet(SafeBoxRootObject::CorrectTrigger));
    // A fifth key before the clearing shows nothing and fires nothing.
    Press("1");
    EXPECT_EQ(strip->GetTransform().ChildCount(), 4u);
    // The character is still added to the code although no slot is left; Completed does not come a
    // second time.
    EXPECT_EQ(strip->Code(), "42131");
    EXPECT_EQ(codes.size(), 1u);
}

// A wrong code sets the other trigger and leaves the handler silent. The strip is cleared after a
// delay, not at once, hence the 1.6 seconds of waiting; the counter, the code and the copies must
// all be gone, or the next key would land in a later slot.
TEST_F(SafeBoxTest, AfterAWrongCodeTheStripEmptiesAndStartsAtTheLeftmostSlot) {
    Build("4213");
    world.Step();
    Press("1111");
    EXPECT_TRUE(animator->WasTriggerSet(SafeBoxRootObject::WrongTrigger));
    EXPECT_EQ(solved, 0);
    world.StepSeconds(1.6);
    EXPECT_EQ(strip->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(strip->DigitCounter(), 0);
    EXPECT_EQ(strip->Code(), "");
    Press("2");
    ASSERT_EQ(strip->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(Copy(0), (Engine::Vector3{-3, 3, -0.1f}));
}

// Two kinds of missing partner. The strip has no root and so no code length: it collects "12" but
// shows no copies and can never be full. The lonely key stands outside the safe, finds no strip,
// and takes its tap without effect.
TEST_F(SafeBoxTest, AStripWithoutRootHasNoSlotsAndAKeyWithoutStripDoesNothing) {
    Build("", false);
    auto& lonely = world.CreateObject("Lonely");
    lonely.GetTransform().SetPosition({0, -4, 0});
    lonely.AddComponent<Engine::BoxCollider2D>();
    auto& key = lonely.AddComponent<Game::SafeBoxSymbolPress>();
    key.codeCharacter = "9";
    world.Step();
    EXPECT_EQ(key.FindSafeBoxSetSymbol(), nullptr);
    EXPECT_TRUE(pointer.Tap("Lonely"));
    Press("12");
    EXPECT_EQ(strip->NumberOfDigits(), 0);
    EXPECT_EQ(strip->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(strip->Code(), "12");
    EXPECT_TRUE(codes.empty());
}

}  // namespace
