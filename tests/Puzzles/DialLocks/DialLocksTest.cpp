/*
 * Checks the snapping of dials and the two locks built on them. In the single lock one dial is
 * read several times, a character for each press; in the multiple lock one press reads each dial
 * once, in list order. Both raise Completed when the guess reaches its length, and a PuzzleHandler
 * judges the code and clears the guess after a wait. The dials are turned by simulated drags,
 * after which time has to pass for the snap to finish before a symbol is read.
 */
#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Puzzles/CodePuzzle/PuzzleHandler.h"
#include "Puzzles/DialLocks/CombinationLock.h"
#include "Puzzles/DialLocks/DialLockTypes.h"
#include "Puzzles/DialLocks/DialSnap.h"
#include "Puzzles/DialLocks/MultipleCombinationLock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::LogLevel;
using Game::CombinationLockRoot;
using Game::CombinationLockRotation;
using Game::MultipleCombinationLockRoot;
using Game::MultipleCombinationLockRotation;

// The symbol index runs against the angle: a dial resting k steps round faces symbol (symbols - k)
// modulo symbols. From 100 degrees with steps of 90 it goes back 10 to 90, one step, so symbol 4 -
// 1 = 3. From 350 it goes forward 10 to a full circle, which is symbol 0 again. From 50 with steps
// of 60 it goes forward 10, to symbol 6 - 1 = 5.
TEST(DialSnapTest, SnapsToTheNearerSymbolPositionWithTiesGoingForward) {
    struct Case {
        float angle, step;
        int symbols;
        // The distance carries no sign; the direction is in forward, which means towards larger
        // angles.
        float distance;
        bool forward;
        int index;
    };
    const std::vector<Case> cases = {
        {100, 90, 4, 10, false, 3}, {135, 90, 4, 45, true, 2}, {10, 90, 4, 10, false, 0},
        {90, 90, 4, 90, true, 2},   {0, 90, 4, 0, false, 0},   {300, 90, 4, 30, false, 1},
        {350, 90, 4, 10, true, 0},  {50, 60, 6, 10, true, 5},  {45, 90, 4, 45, true, 3},
        // No usable step (a dial without symbols): no turn.
        {120, 0, 0, 0, false, 0},   {120, INFINITY, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        const Game::DialSnap snap = Game::ComputeDialSnap(c.angle, c.step, c.symbols);
        EXPECT_NEAR(snap.distance, c.distance, 1e-4f) << c.angle;
        EXPECT_EQ(snap.forward, c.forward) << c.angle;
        EXPECT_EQ(snap.symbolIndex, c.index) << c.angle;
    }
}

// Dials centred at the world origin and at (4, 0), a radius of 2, seen by an orthographic camera.
class DialLocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterAnimationTypes();
        Game::RegisterDialLockTypes(Engine::TypeRegistry::Instance());
        pointer.CreateMainCamera();
    }
    void TearDown() override { Engine::World::Reset(); }

    // The radius of 1.5 keeps the pointer inside the dials' colliders, which measure 2 in the
    // single lock and 1.8 in the multiple one. The divisor is the number of degrees in a radian.
    // For 90 degrees about (4, 0) the result is (4, 1.5).
    static Engine::Vector3 OnCircle(const Engine::Vector3& centre, float degrees) {
        const float radians = degrees / 57.29578f;
        return {centre.x + 1.5f * std::cos(radians), centre.y + 1.5f * std::sin(radians), 0};
    }
    static float Angle(const Engine::Component& dial) { return Game::DialAngle(dial.GetTransform()); }

    template <typename Symbol>
    static std::vector<Engine::Handle<Symbol>> AddSymbols(Engine::GameObject& dial, const std::string& characters) {
        // The order of the characters gives the symbols their indexes, so in "ABCD" index 3 is D.
        // An object gets one child per character, named after it.
        std::vector<Engine::Handle<Symbol>> symbols;
        for (char c : characters) {
            auto& symbol = dial.CreateChild(std::string(1, c)).AddComponent<Symbol>();
            symbol.symbolCharacter = std::string(1, c);
            symbols.emplace_back(symbol);
        }
        return symbols;
    }

    // "Lock" (root, animator, judge) with the dial "Lock/Dial" and the button "Lock/Enter".
    void BuildSingleLock(const std::string& correctCode) {
        auto& rootObject = world.CreateObject("Lock");
        animator = &rootObject.AddComponent<Engine::Animator>();
        root = &rootObject.AddComponent<CombinationLockRoot>();
        root->correctCode = correctCode;
        auto& button = rootObject.CreateChild("Enter");
        // Below the dial, whose collider reaches only to y = -2, so that a tap on the button
        // cannot turn it.
        button.GetTransform().SetPosition({0, -4, 0});
        button.AddComponent<Engine::BoxCollider2D>();
        // The press is not told which dial to read; it finds the one beside it under the same
        // parent. The multiple lock's press, in contrast, has its root assigned.
        button.AddComponent<Game::CombinationLockPress>();
        auto& dialObject = rootObject.CreateChild("Dial");
        dialObject.AddComponent<Engine::CircleCollider2D>().SetRadius(2);
        dial = &dialObject.AddComponent<CombinationLockRotation>();
        dial->symbols = AddSymbols<Game::CombinationLockSymbol>(dialObject, "ABCD");
        root->rotationObj = *dial;
        AddJudge(*root);
    }

    // Takes the common base class, so both kinds of lock can be judged. The correct code has to be
    // set on the lock before the first Step, when the handler reads it.
    void AddJudge(Game::AbstractPuzzleBehaviour& puzzle) {
        auto& handler = world.CreateObject("Judge").AddComponent<Game::PuzzleHandler>();
        handler.rootObject = puzzle;
        successes = handler.PuzzleSuccessful.Subscribe([this](void*, const Engine::EventArgs&) { ++solved; });
    }

    // Turns a dial by dragging from `fromDegrees` to `toDegrees` about its centre, then lets it snap.
    void Turn(const Engine::Component& target, float fromDegrees, float toDegrees) {
        // A drag from 0 to 100 degrees passes through 25, 50, 75 and 100, with a hold at each
        // point so that the dial can follow. With equal start and end it becomes a press held in
        // place.
        const Engine::Vector3 centre = target.GetTransform().Position();
        pointer.PressAtWorld(OnCircle(centre, fromDegrees));
        pointer.Hold();
        for (int i = 1; i <= 4; ++i) {
            pointer.MoveToWorld(OnCircle(centre, fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / 4));
            pointer.Hold();
        }
        pointer.Release();
        // Time for the snap that follows the release; the callers read the angle and the symbol
        // right after this.
        world.StepSeconds(0.3);
    }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
    CombinationLockRoot* root = nullptr;
    CombinationLockRotation* dial = nullptr;
    Engine::Animator* animator = nullptr;
    int solved = 0;
    Engine::Subscription successes;
};

// Four presses on symbol D make up the code, and the event comes with the fourth, not before. The
// dial stays where it is between presses, so one turn is enough for a code of equal letters.
TEST_F(DialLocksTest, TheDialSnapsToTheNearestSymbolAndEachPressEntersIt) {
    BuildSingleLock("DDDD");
    std::vector<std::string> codes;
    world.Step();
    // Listens to the dial itself, beside the judge, to tell how often a full code was reported and
    // not only whether it was right.
    auto listen = dial->Completed.Subscribe([&codes](void*, const Game::CodeEventArgs& e) { codes.push_back(e.code); });

    // Dragged from 0 to 100 degrees: back by 10 to 90, one step counter-clockwise, symbol 3.
    Turn(*dial, 0, 100);
    EXPECT_NEAR(Angle(*dial), 90, 0.05f);
    EXPECT_EQ(dial->CurrentSymbolIndex(), 3);
    EXPECT_FALSE(dial->ShouldSnap());

    for (int press = 0; press < 3; ++press) ASSERT_TRUE(pointer.Tap("Lock/Enter"));
    EXPECT_TRUE(codes.empty());
    ASSERT_TRUE(pointer.Tap("Lock/Enter"));
    EXPECT_EQ(codes, std::vector<std::string>{"DDDD"});
    EXPECT_EQ(solved, 1);
    EXPECT_TRUE(animator->WasTriggerSet(CombinationLockRoot::CorrectTrigger));
    EXPECT_TRUE(root->IsPlayingCorrectAnimation());

    // Before the clearing a press only lengthens the code.
    ASSERT_TRUE(pointer.Tap("Lock/Enter"));
    EXPECT_EQ(dial->GuessedCode(), "DDDDD");
    // The guess now has five characters, which is past the length, so no second event is raised.
    EXPECT_EQ(codes.size(), 1u);
    world.StepSeconds(1.6);
    EXPECT_EQ(dial->GuessedCode(), "");
    // The counter goes back together with the text, otherwise the next code would be counted from
    // five.
    EXPECT_EQ(dial->CodeCharCounter(), 0);
}

// The untouched dial enters "AAAA" against "DDDD". The second half repeats the attempt from
// another symbol to show that nothing is left of the first guess.
TEST_F(DialLocksTest, AWrongCodeTriggersTheWrongFeedbackAndTheNextAttemptStartsAfresh) {
    BuildSingleLock("DDDD");
    world.Step();
    // Untouched, the dial faces symbol 0.
    for (int press = 0; press < 4; ++press) ASSERT_TRUE(pointer.Tap("Lock/Enter"));
    EXPECT_TRUE(animator->WasTriggerSet(CombinationLockRoot::WrongTrigger));
    EXPECT_EQ(solved, 0);
    // Lets the handler clear the guess; without this wait the last check would find the four A's
    // in front of the C's.
    world.StepSeconds(1.6);

    // A tap held for a frame counts as a drag: the dial keeps its angle and snaps (a tie: forward).
    Turn(*dial, 0, 135);
    EXPECT_EQ(dial->CurrentSymbolIndex(), 2);
    EXPECT_NEAR(Angle(*dial), 180, 0.05f);
    // Pressed at 30 degrees and not moved: this dial follows the movement of the drag, not the
    // pointer's own angle, so it stays at 180.
    Turn(*dial, 30, 30);
    EXPECT_NEAR(Angle(*dial), 180, 0.05f);
    EXPECT_EQ(dial->CurrentSymbolIndex(), 2);
    for (int press = 0; press < 4; ++press) ASSERT_TRUE(pointer.Tap("Lock/Enter"));
    EXPECT_EQ(dial->GuessedCode(), "CCCC");
}

// Each part is left incomplete in its own way and has to get through the first frame, a press and
// a clearing.
TEST_F(DialLocksTest, MissingPartsDoNothing) {
    // A button without a dial beside it, a root without a dial, a dial missing its symbols.
    auto& lonely = world.CreateObject("Lonely");
    lonely.AddComponent<Engine::BoxCollider2D>();
    auto& press = lonely.AddComponent<Game::CombinationLockPress>();
    auto& rootObject = world.CreateObject("Lock");
    rootObject.AddComponent<Engine::Animator>();
    auto& dialless = rootObject.AddComponent<CombinationLockRoot>();
    AddJudge(dialless);
    auto& dialObject = world.CreateObject("Dial");
    auto& bare = dialObject.AddComponent<CombinationLockRotation>();
    world.Step();
    EXPECT_EQ(press.Dial(), nullptr);
    EXPECT_TRUE(pointer.Tap("Lonely"));
    // Clearing is passed on to the dial, which this root does not have.
    dialless.Clear();
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "Combination lock Lock has no dial."));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "Combination dial Dial has 4 symbol positions but 0 symbols."));
    // With no symbol to add, the count must stay at 0, so presses on such a dial cannot complete a
    // code.
    bare.AddNextSymbolToCode();
    EXPECT_EQ(bare.CodeCharCounter(), 0);
}

// "Multi" (root, judge) with dials "Multi/Left" at the origin and "Multi/Right" at (4, 0) and the
// button "Multi/Check".
class MultipleLockTest : public DialLocksTest {
protected:
    // Two dials of four symbols, with steps of 90 degrees each.
    void Build(const std::string& correctCode, const std::string& rightSymbols = "WXYZ") {
        auto& rootObject = world.CreateObject("Multi");
        multi = &rootObject.AddComponent<MultipleCombinationLockRoot>();
        multi->correctCode = correctCode;
        left = &AddDial(rootObject, "Left", {0, 0, 0}, "ABCD");
        right = &AddDial(rootObject, "Right", {4, 0, 0}, rightSymbols);
        // The order of this list is the order of the characters in the code: "AY" needs A on the
        // left dial and Y on the right one.
        multi->rotations = {*left, *right};
        auto& button = rootObject.CreateChild("Check");
        button.GetTransform().SetPosition({0, -4, 0});
        button.AddComponent<Engine::BoxCollider2D>();
        // The root is assigned here because this press does not look for one; without it a press
        // does nothing.
        button.AddComponent<Game::MultipleCombinationLockPress>().root = *multi;
        AddJudge(*multi);
        listen = multi->Completed.Subscribe([this](void*, const Game::CodeEventArgs& e) { codes.push_back(e.code); });
    }
    MultipleCombinationLockRotation& AddDial(Engine::GameObject& parent, const std::string& name,
                                             const Engine::Vector3& position, const std::string& symbols) {
        auto& object = parent.CreateChild(name);
        object.GetTransform().SetPosition(position);
        // The centres are 4 apart, so radii of 1.8 leave a gap between the dials and a drag
        // reaches only one of them.
        object.AddComponent<Engine::CircleCollider2D>().SetRadius(1.8f);
        auto& rotation = object.AddComponent<MultipleCombinationLockRotation>();
        rotation.symbols = AddSymbols<Game::MultipleCombinationLockSymbol>(object, symbols);
        return rotation;
    }

    MultipleCombinationLockRoot* multi = nullptr;
    MultipleCombinationLockRotation* left = nullptr;
    MultipleCombinationLockRotation* right = nullptr;
    std::vector<std::string> codes;
    Engine::Subscription listen;
};

// One check adds a character per dial, so the two dials complete the code at once. Checking again
// before the clearing makes the guess four characters long, which no longer fits the length and
// raises no event.
TEST_F(MultipleLockTest, EachCheckReadsEveryDialAndFiresWhenTheCodeHasItsLength) {
    Build("AY");
    world.Step();
    // The right dial jumps to the pointer (185 degrees) and snaps back to 180: symbol 2.
    Turn(*right, 185, 185);
    EXPECT_NEAR(Angle(*right), 180, 0.05f);
    EXPECT_EQ(right->GetCurrentSymbol()->GetSymbolCharacter(), 'Y');

    ASSERT_TRUE(pointer.Tap("Multi/Check"));
    EXPECT_EQ(codes, std::vector<std::string>{"AY"});
    EXPECT_EQ(solved, 1);
    EXPECT_TRUE(world.Log().Contains(LogLevel::Info, "AY Correct!"));
    // A second check before the clearing: four characters, no event.
    ASSERT_TRUE(pointer.Tap("Multi/Check"));
    EXPECT_EQ(multi->GuessedCode(), "AYAY");
    EXPECT_EQ(codes.size(), 1u);
    world.StepSeconds(1.6);
    // From here the next check starts with an empty guess, which the two-character code below
    // depends on.
    EXPECT_EQ(multi->GuessedCode(), "");

    // The left dial jumps to -80 degrees (280) and snaps back to 270: three steps, symbol 1.
    Turn(*left, 0, -80);
    ASSERT_TRUE(pointer.Tap("Multi/Check"));
    // Symbol 1 of "ABCD" is B. The right dial was not turned again and still gives its Y, as
    // clearing the guess leaves the dials where they are.
    EXPECT_EQ(codes.back(), "BY");
    EXPECT_TRUE(world.Log().Contains(LogLevel::Info, "BY Wrong!"));
    EXPECT_EQ(solved, 1);
}

// The right dial has no symbols, so a check takes one character from the left dial only and logs a
// warning for the other.
TEST_F(MultipleLockTest, ADialWithoutSymbolsAddsNothingAndAButtonWithoutRootDoesNothing) {
    Build("A", "");
    // Lowered to the single character the left dial can supply, so that one check completes the
    // code.
    multi->noOfCodeCharacters = 1;
    auto& lonely = world.CreateObject("Lonely");
    lonely.AddComponent<Engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    // Kept small and away from the left dial, so that the tap meets this button alone.
    lonely.GetTransform().SetPosition({-4, 3, 0});
    lonely.AddComponent<Game::MultipleCombinationLockPress>();
    world.Step();
    // Dragging and snapping must also work without symbols, where there is no step to snap to.
    Turn(*right, 0, 100);
    EXPECT_EQ(right->GetCurrentSymbol(), nullptr);
    EXPECT_TRUE(pointer.Tap("Lonely"));
    ASSERT_TRUE(pointer.Tap("Multi/Check"));
    EXPECT_EQ(codes, std::vector<std::string>{"A"});
    // Dials are counted from 0, so dial 1 is the right one.
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "dial 1 faces no symbol"));
}

}  // namespace
