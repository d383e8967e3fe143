/*
 * Drives ciphers made of turning symbol wheels through simulated taps and checks what they report,
 * store and show. A tap on the symbol facing the player turns its wheel by one, and at the end of
 * the turn the facing symbols of all wheels go into the story storage under the root's key. A
 * press of the button raises the root's Completed event with the guess; a PuzzleHandler, where one
 * is attached, judges it, has the root trigger its feedback and clears the guess after a wait.
 * Tests that use the storage enter a room first, since it belongs to the current room's story, and
 * each steps a frame before its first tap.
 */
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomService.h"
#include "Puzzles/Cipher/CipherRootObject.h"
#include "Puzzles/Cipher/CipherSymbolPress.h"
#include "Puzzles/Cipher/CipherTypes.h"
#include "Puzzles/Cipher/CipherValidation.h"
#include "Puzzles/Cipher/OneCipherRootObject.h"
#include "Puzzles/CodePuzzle/PuzzleHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::CipherRootObject;
using Game::CipherSymbolPress;
using Game::CipherValidation;
using Game::OneCipherRootObject;

constexpr const char* Key = "cipher wheels";

// A cipher in a room of the Home story: "Cipher" (root, animator) with wheels "Wheel0".. side by
// side, each holding its symbols as children (one character each, drawn on a drum: symbol i turned
// i steps back about X so that it lies flat when it faces the player), and the button "Validate".
class CipherTest : public ::testing::Test {
protected:
    // The registries start over so that a test does not see the services of the one before it. The
    // story data is reduced to one room, "Hall", with empty lists for everything else; EnterRoom
    // looks that room up by name, so the two have to change together.
    void SetUp() override {
        Game::ProviderRegistry::ResetAll();
        Engine::RegisterRenderTypes();
        Engine::RegisterAnimationTypes();
        Game::RegisterCipherPuzzleTypes(Engine::TypeRegistry::Instance());
        SetHomeFile("rooms", R"({"scenes": [{"name": "Hall", "sceneName": "HomeHall"}]})");
        SetHomeFile("checkpoints", R"({"checkpoints": []})");
        SetHomeFile("items", R"({"items": []})");
        SetHomeFile("soundtracks", R"({"rooms": []})");
        SetHomeFile("languages", R"({"texts": []})");
        SetHomeFile("hints", R"({"hints": []})");
        SetHomeFile("starting_rooms", R"({"starting_rooms": []})");
        SetHomeFile("character_stages", R"({"stages": []})");
        SetHomeFile("achievements", R"({"achievements": []})");
        pointer.CreateMainCamera();
    }

    void TearDown() override {
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    // The chapter and story in this path must match the names EnterRoom passes to the RoomService.
    void SetHomeFile(const std::string& name, const std::string& json) {
        world.SetResource("Data/Chapter7/HomeStory/" + name, json);
    }

    // Making the room current is what gives the GameController a storage. A failed assertion ends
    // only this helper, not the test that called it.
    static void EnterRoom() {
        auto* room = Game::RoomService::Instance().Find("Chapter7", "HomeStory");
        ASSERT_NE(room, nullptr);
        Game::GameController::Instance().SetCurrentScene(room->FindSceneByName("Hall"));
    }
    // The storage pointer is dereferenced unchecked, so EnterRoom has to run first. The test that
    // stays outside a room uses neither this nor Stored.
    static Game::EnvironmentStorage& Storage() { return *Game::GameController::Instance().EnvironmentStorage(); }

    // One wheel per text, one symbol per character.
    void BuildCipher(const std::vector<std::string>& wheels, const std::string& correctCode = "") {
        // Object names come from the symbol characters, as in "Cipher/Wheel0/A", and taps find a
        // symbol by that path. The characters of one wheel must therefore differ from each other.
        auto& rootObject = world.CreateObject("Cipher");
        rootAnimator = &rootObject.AddComponent<Engine::Animator>();
        root = &rootObject.AddComponent<CipherRootObject>();
        root->keyStorage = Key;
        root->correctCode = correctCode;
        for (size_t w = 0; w < wheels.size(); ++w) {
            auto& wheelObject = rootObject.CreateChild("Wheel" + std::to_string(w));
            // Two units apart: the wheels stand at x = -3, -1 and 1, so a tap aimed at one wheel
            // is not aimed at its neighbour.
            wheelObject.GetTransform().SetPosition({-3.0f + 2.0f * static_cast<float>(w), 0, 0});
            auto& wheel = wheelObject.AddComponent<OneCipherRootObject>();
            const int n = static_cast<int>(wheels[w].size());
            for (int i = 0; i < n; ++i) {
                auto& symbolObject = wheelObject.CreateChild(std::string(1, wheels[w][i]));
                // The step is divided in whole numbers before it is multiplied. Six symbols give
                // 60 degrees, which puts symbol 5 at 300; seven give 51, which puts symbol 6 at
                // 306. The wheels turn by the same whole step, so an exact 51.43 here would leave
                // the facing symbol tilted. A wheel without symbols skips the loop and with it the
                // division by zero.
                symbolObject.GetTransform().SetLocalRotation(
                    Engine::Quaternion::AngleAxis(static_cast<float>(i * (360 / n)), {1, 0, 0}));
                symbolObject.AddComponent<Engine::BoxCollider2D>();
                symbolObject.AddComponent<Engine::SpriteRenderer>();
                auto& symbol = symbolObject.AddComponent<CipherSymbolPress>();
                symbol.codeCharacter = std::string(1, wheels[w][i]);
                // The order of this list is the order in which the wheel turns, and its positions
                // are what SymbolIndex counts.
                wheel.symbols.emplace_back(symbol);
            }
            // The parameter hides the member of the same name, so this-> is needed to reach the
            // fixture's list.
            this->wheels.push_back(&wheel);
        }
        auto& button = rootObject.CreateChild("Validate");
        button.GetTransform().SetPosition({0, -3, 0});
        button.AddComponent<Engine::BoxCollider2D>();
        buttonAnimator = &button.AddComponent<Engine::Animator>();
        validation = &button.AddComponent<CipherValidation>();
        completed = root->Completed.Subscribe(
            [this](void*, const Game::CodeEventArgs& e) { codes.push_back(e.code); });
    }

    CipherSymbolPress& Symbol(size_t wheel, size_t index) {
        return *wheels[wheel]->symbols[index].Get();
    }
    // Only the facing symbol's collider is enabled on a resting wheel, so this tells which symbol
    // can be tapped.
    bool ColliderOn(size_t wheel, size_t index) {
        return Symbol(wheel, index).GetComponent<Engine::BoxCollider2D>()->Enabled();
    }
    char Facing(size_t wheel) { return wheels[wheel]->GetCurrentSymbol()->GetCodeCharacter(); }
    // The path is built from the symbol facing at the moment of the call: "Cipher/Wheel0/A" before
    // the first turn, "Cipher/Wheel0/B" after it.
    void TapFacing(size_t wheel) {
        ASSERT_TRUE(pointer.Tap("Cipher/Wheel" + std::to_string(wheel) + "/" + std::string(1, Facing(wheel))));
    }
    // A press of the button and the end of its press animation.
    void Validate() {
        // The button's animator is given no clip here, so the event that a clip would send at its
        // end is fired by hand. It is what takes the button out of its pressed state.
        ASSERT_TRUE(pointer.Tap("Cipher/Validate"));
        buttonAnimator->FireEvent("FinishAnim");
    }
    // The fallback text tells a key that was never written apart from one that holds a value.
    std::string Stored() { return Storage().Get(Key, std::string("<none>")); }

    Engine::Testing::TestWorld world;
    // Declared after the world because it is built from it, and members are initialised in the
    // order of their declaration.
    Engine::Testing::PointerDriver pointer{world};
    CipherRootObject* root = nullptr;
    Engine::Animator* rootAnimator = nullptr;
    Engine::Animator* buttonAnimator = nullptr;
    CipherValidation* validation = nullptr;
    // Plain pointers into the world's objects. A test that destroys its cipher and builds another
    // has to empty this list, or index 0 would still mean the destroyed wheel.
    std::vector<OneCipherRootObject*> wheels;
    std::vector<std::string> codes;
    Engine::Subscription completed;
};

// Each wheel starts on index 0 whatever character that is, so the three wheels read A, B and C.
// The second validation adds the same three characters to the guess instead of replacing it, and
// validating alone writes nothing to the storage.
TEST_F(CipherTest, WithNothingStoredEveryWheelFacesItsFirstSymbolAndValidationsAppend) {
    EnterRoom();
    BuildCipher({"ABC", "BCA", "CAB"});
    world.Step();
    for (size_t w = 0; w < 3; ++w) {
        EXPECT_TRUE(ColliderOn(w, 0));
        EXPECT_FALSE(ColliderOn(w, 1));
        EXPECT_FALSE(ColliderOn(w, 2));
    }
    Validate();
    EXPECT_TRUE(buttonAnimator->WasTriggerSet(CipherValidation::PressedTrigger));
    EXPECT_FALSE(validation->IsPlayingAnim());
    Validate();
    // No judge is attached: the code is never cleared.
    EXPECT_EQ(codes, (std::vector<std::string>{"ABC", "ABCABC"}));
    EXPECT_EQ(Stored(), "<none>");
}

// Follows one tap through all its effects: the sound, the lock on the wheel during the turn, the
// new index, the colliders, the sorting orders, the rotation and the stored text.
TEST_F(CipherTest, ATapTurnsItsWheelByOneSymbolAndStoresAllFacingSymbols) {
    EnterRoom();
    BuildCipher({"ABCDEF", "XYZ"});
    auto& sourceObject = world.CreateObject("Click");
    sourceObject.AddComponent<Engine::AudioSource>().SetClip(std::make_shared<Engine::AudioClip>("click", 0.03f));
    auto& click = sourceObject.AddComponent<Game::SoundManager>();
    click.CanRepeat = true;
    // Only the first wheel gets a sound. The tap on the second wheel further down shows that a
    // symbol turns its wheel without one.
    for (auto& symbol : wheels[0]->symbols) symbol.Get()->soundManager = click;
    // A starting order of its own makes the shift visible: after the turn the test expects 15,
    // which is this 5 plus 10.
    Symbol(0, 2).GetComponent<Engine::SpriteRenderer>()->SetSortingOrder(5);
    world.Step();

    TapFacing(0);
    EXPECT_TRUE(click.audioSource()->IsPlaying());
    EXPECT_FALSE(wheels[0]->CanRotate());
    // A tap during the turn only plays the sound.
    world.StepSeconds(0.06);
    // The clip lasts 0.03 seconds and 0.06 have passed, so it has run out while the wheel is still
    // turning. Without this check the sound heard after the next tap could be left over from the
    // first.
    EXPECT_FALSE(click.audioSource()->IsPlaying());
    ASSERT_TRUE(pointer.Tap("Cipher/Wheel0/A"));
    EXPECT_TRUE(click.audioSource()->IsPlaying());
    world.StepSeconds(0.2);
    EXPECT_TRUE(wheels[0]->CanRotate());
    // One step although the wheel was tapped twice: the tap during the turn was neither carried
    // out nor kept for later.
    EXPECT_EQ(wheels[0]->SymbolIndex(), 1);
    EXPECT_EQ(Facing(0), 'B');
    EXPECT_FALSE(ColliderOn(0, 0));
    EXPECT_TRUE(ColliderOn(0, 1));
    EXPECT_EQ(Symbol(0, 2).GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 15);
    EXPECT_EQ(Symbol(0, 5).GetComponent<Engine::SpriteRenderer>()->SortingOrder(), -10);
    // Six symbols: 60 degrees in 7 steps.
    EXPECT_LT(Engine::Quaternion::Angle(wheels[0]->GetTransform().Rotation(),
                                        Engine::Quaternion::AngleAxis(-60, {1, 0, 0})),
              0.01f);
    // The second wheel has not been touched, yet its X is stored as well: each write holds the
    // whole code, one character per wheel in wheel order.
    EXPECT_EQ(Stored(), "BX");

    TapFacing(1);
    world.StepSeconds(0.2);
    EXPECT_EQ(Stored(), "BY");
}

// In "CZB", C is index 2 and B is index 1. Z is not on the second wheel, which therefore runs
// through all three symbols and ends at index 3, facing A again. In "B" the last two wheels have
// no character of their own and stay at 0.
TEST_F(CipherTest, AStoredValueTurnsEachWheelToItsSymbolWithoutWritingBack) {
    struct Case {
        const char* stored;
        std::vector<int> indexes;
        const char* faces;
    };
    for (const Case& c : {Case{"CZB", {2, 3, 1}, "CAB"}, Case{"B", {1, 0, 0}, "BAA"}, Case{"", {0, 0, 0}, "AAA"}}) {
        SCOPED_TRACE(c.stored);
        EnterRoom();
        // Written before the cipher is built, because the wheels take their stored symbols when
        // the cipher starts in the first frame.
        Storage().Set(Key, c.stored);
        BuildCipher({"ABC", "ABC", "ABC"});
        world.Step();
        // Animated from the first symbol.
        EXPECT_EQ(wheels[0]->SymbolIndex(), 0);
        world.StepSeconds(1);
        std::string faces;
        for (size_t w = 0; w < 3; ++w) {
            EXPECT_EQ(wheels[w]->SymbolIndex(), c.indexes[w]);
            faces += Facing(w);
            // The index counts on past the last symbol, so it is reduced to the list first: index
            // 3 on three symbols is the collider of symbol 0.
            EXPECT_TRUE(ColliderOn(w, static_cast<size_t>(c.indexes[w] % 3)));
        }
        EXPECT_EQ(faces, c.faces);
        // Shows that restoring does not save: for "CZB" the wheels now read CAB, and a write would
        // have replaced the Z.
        EXPECT_EQ(Stored(), c.stored);
        // The next frame completes the destruction, so the following case starts without a second
        // object named "Cipher". The list is emptied because its pointers no longer lead to living
        // wheels.
        Engine::Destroy(root->GetGameObject());
        world.Step();
        wheels.clear();
    }
}

// Runs a wrong guess, a blocked one and a correct one in turn. A validation closes the root for
// further ones until the feedback animation sends CanValidate, which the test fires itself.
TEST_F(CipherTest, AJudgedValidationBlocksTheNextUntilTheFeedbackAllowsIt) {
    EnterRoom();
    BuildCipher({"AB", "AB"}, "BA");
    auto& handler = world.CreateObject("Judge").AddComponent<Game::PuzzleHandler>();
    // Has to be set before the first frame, in which the handler reads the correct code from its
    // root.
    handler.rootObject = *root;
    int successes = 0;
    auto success = handler.PuzzleSuccessful.Subscribe([&](void*, const Engine::EventArgs&) { ++successes; });
    world.Step();

    Validate();
    EXPECT_EQ(codes, (std::vector<std::string>{"AA"}));
    EXPECT_TRUE(rootAnimator->WasTriggerSet(CipherRootObject::WrongTrigger));
    EXPECT_FALSE(root->ValidationAllowed());

    // Blocked: no event, and the button is free again after its press animation.
    Validate();
    EXPECT_EQ(codes.size(), 1u);
    EXPECT_FALSE(validation->IsPlayingAnim());
    world.StepSeconds(1.6);
    // By now the handler's wait is over and the guess is empty. Otherwise the next validation
    // would report the old characters in front of "BA".
    EXPECT_EQ(root->GuessCode(), "");
    rootAnimator->FireEvent("CanValidate");
    EXPECT_TRUE(root->ValidationAllowed());

    TapFacing(0);
    world.StepSeconds(0.2);
    Validate();
    EXPECT_EQ(codes.back(), "BA");
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(rootAnimator->WasTriggerSet(CipherRootObject::CorrectTrigger));
    // The cipher plays its own feedback: the base flags stay down.
    EXPECT_FALSE(handler.IsPlayingCorrectAnimation());
    EXPECT_FALSE(handler.IsPlayingWrongAnimation());
}

// Whole-number division makes each step 360 / 7 = 51 degrees, so seven steps end at 357 and not at
// a full 360. The three degrees left over are far above the tolerance of 0.01, which keeps a
// switch to exact steps from passing unnoticed.
TEST_F(CipherTest, ASevenSymbolWheelTurnsWholeDegreesPerSymbol) {
    EnterRoom();
    BuildCipher({"ABCDEFG"});
    world.Step();
    // With false as the second argument the finished turn leaves the storage alone, as the check
    // on the stored value below shows.
    wheels[0]->SetNextSymbol(7, false);
    world.StepSeconds(2);
    EXPECT_EQ(wheels[0]->SymbolIndex(), 7);
    EXPECT_EQ(Facing(0), 'A');
    EXPECT_LT(Engine::Quaternion::Angle(wheels[0]->GetTransform().Rotation(),
                                        Engine::Quaternion::AngleAxis(-357, {1, 0, 0})),
              0.01f);
    EXPECT_EQ(Stored(), "<none>");
    // No turn at all stores nothing either.
    wheels[0]->SetNextSymbol(0, true);
    EXPECT_TRUE(wheels[0]->CanRotate());
    EXPECT_EQ(Stored(), "<none>");
}

// The wheel tapped first finishes first and stores "BA", since the second still counts as facing A
// until its own turn ends. That second ending then writes "BB", so the last write holds both
// turns.
TEST_F(CipherTest, ATurnEndingWhileAnotherRunsStoresWhatThatWheelFacesThen) {
    EnterRoom();
    BuildCipher({"ABC", "ABC"});
    world.Step();
    TapFacing(0);
    TapFacing(1);
    EXPECT_FALSE(wheels[1]->CanRotate());
    // Long enough for the first wheel to finish but not for the second; the check between the two
    // endings depends on this short step.
    world.StepSeconds(0.04);
    EXPECT_TRUE(wheels[0]->CanRotate());
    EXPECT_EQ(Stored(), "BA");
    world.StepSeconds(0.2);
    EXPECT_EQ(Stored(), "BB");
}

TEST_F(CipherTest, MisplacedPartsAndAMissingStorageAreReportedNotFatal) {
    // Outside a room scene there is no storage: the wheels turn without being remembered.
    BuildCipher({"AB"});
    auto& loose = world.CreateObject("Loose");
    loose.GetTransform().SetPosition({3, 3, 0});
    loose.AddComponent<Engine::BoxCollider2D>();
    loose.AddComponent<CipherSymbolPress>().codeCharacter = "Q";
    auto& strayButton = world.CreateObject("Stray");
    strayButton.GetTransform().SetPosition({-3, 3, 0});
    strayButton.AddComponent<Engine::BoxCollider2D>();
    strayButton.AddComponent<Engine::Animator>();
    auto& stray = strayButton.AddComponent<CipherValidation>();
    world.Step();
    // Both problems are reported in the first frame, before anything is tapped.
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "Cipher Cipher has no story storage"));
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "Cipher validation Stray has no cipher root"));

    TapFacing(0);
    world.StepSeconds(0.2);
    EXPECT_EQ(Facing(0), 'B');
    EXPECT_TRUE(pointer.Tap("Loose"));

    // A button without a root stays pressed.
    EXPECT_TRUE(pointer.Tap("Stray"));
    // Called directly, since this button's animator has no part in the check. Unlike on a button
    // with a root, it does not release the press.
    stray.FinishAnim();
    EXPECT_TRUE(stray.IsPlayingAnim());
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Error), 0u);
}

// The same path as above, but with the objects, fields and references read from scene text. A
// reference names an object's id and the component wanted on it, as in "x:CipherSymbolPress". Y is
// turned by 180 degrees, the step of a wheel with two symbols.
TEST_F(CipherTest, ACipherAuthoredInASceneFileIsJudgedAndRemembered) {
    EnterRoom();
    world.LoadSceneText("CipherScene", R"({"scene": "CipherScene", "objects": [
        {"id": "root", "name": "Cipher", "components": [
            {"type": "Animator"},
            {"type": "CipherRootObject", "fields": {"keyStorage": "scene cipher", "correctCode": "Y"}}],
         "children": [
            {"name": "Wheel", "components": [
                {"type": "OneCipherRootObject", "fields": {"symbols": [{"ref": "x:CipherSymbolPress"}, {"ref": "y:CipherSymbolPress"}]}}],
             "children": [
                {"id": "x", "name": "X", "components": [{"type": "BoxCollider2D"}, {"type": "SpriteRenderer"},
                    {"type": "CipherSymbolPress", "fields": {"codeCharacter": "X"}}]},
                {"id": "y", "name": "Y", "transform": {"rotation": [180, 0, 0]}, "components": [
                    {"type": "BoxCollider2D"}, {"type": "SpriteRenderer"},
                    {"type": "CipherSymbolPress", "fields": {"codeCharacter": "Y"}}]}]},
            {"name": "Validate", "transform": {"position": [0, -3, 0]}, "components": [
                {"type": "BoxCollider2D"}, {"type": "Animator"}, {"type": "CipherValidation"}]}]},
        {"name": "Judge", "components": [{"type": "PuzzleHandler", "fields": {"rootObject": {"ref": "root:CipherRootObject"}}}]}]})");
    // The scene text holds no camera, so one is made after loading it, before the first tap.
    pointer.CreateMainCamera();
    world.Step();

    ASSERT_TRUE(pointer.Tap("Cipher/Wheel/X"));
    world.StepSeconds(0.2);
    EXPECT_EQ(Storage().Get("scene cipher", std::string()), "Y");
    ASSERT_TRUE(pointer.Tap("Cipher/Validate"));
    // Hides the fixture's member, which is null here because BuildCipher was not called. For the
    // same reason TapFacing and Validate cannot be used in this test.
    auto* buttonAnimator = world.FindAny("Cipher/Validate")->GetComponent<Engine::Animator>();
    EXPECT_EQ(buttonAnimator->FireEvent("FinishAnim"), 1);
    auto* animator = world.FindAny("Cipher")->GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator->WasTriggerSet(CipherRootObject::CorrectTrigger));
    // Also shows that the root found its storage and the button its root, as the lack of either
    // logs a warning.
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), 0u);
}

}  // namespace
