/*
 * Taps the four wheels of the bird house lock and its check button, then reads the outcome from
 * the front symbols, the stored text, the animator's triggers and the checkpoints. The front
 * characters, wheel 0 first, form the code, and MSBK is the right one. Each finished turn is
 * stored under one key, which both the lock and the courtyard's view read when their room is
 * entered. The helpers wait for a turn to end before the next tap, because a wheel still turning
 * makes a check wrong.
 */
#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbol.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbols.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherValidation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"

namespace {

using Game::TempleCipherSymbols;

constexpr const char* Key = "bird house cipher code";
constexpr const char* Lock = "BirdHouseLock/CipherLock/";
// The symbols of every shipped wheel, in turning order.
const std::vector<std::pair<char, std::string>> Symbols = {{'S', "Sun"}, {'M', "Moon"}, {'K', "Snake"},
                                                           {'B', "Bird"}, {'F', "Fish"}, {'W', "Wave"}};

class BirdHouseCipherTest : public TempleRoomTest {
protected:
    void EnterLock(std::map<std::string, std::string> stored = {}) { Enter("BirdHouse", LockReady(stored)); }
    // These checkpoints make the lock usable; OPENED_BIRD_HOUSE is left out, so the tests can
    // watch it being reached.
    static Seed LockReady(std::map<std::string, std::string> stored = {}) {
        return {{"SOLVED_BAGS", "SOLVED_BOAR_TEETH", "SAWED_LOG", "PICKED_UP_LOG", "CUT_TREE", "PICKED_UP_AXE",
                 "SOLVED_PEDESTALS"},
                stored,
                {}};
    }
    TempleCipherSymbols& Wheel(int w) { return Get<TempleCipherSymbols>(std::string(Lock) + "Lock/Wheel" + std::to_string(w)); }
    Game::TempleCipherValidation& Check() { return Get<Game::TempleCipherValidation>(std::string(Lock) + "CheckButton"); }
    char Front(TempleCipherSymbols& wheel) { return wheel.CurrentSymbol()->CodeCharacter(); }
    std::string Code() {
        std::string code;
        for (int w = 0; w < 4; ++w) code += Front(Wheel(w));
        return code;
    }
    std::string FrontName(int w) {
        for (const auto& [character, name] : Symbols) {
            if (character == Front(Wheel(w))) return name;
        }
        return "";
    }
    // The tap must name the front symbol, as the colliders of the others are off. A failed ASSERT
    // here leaves only this helper, not the calling test.
    void TapWheel(int w) {
        Tap(std::string(Lock) + "Lock/Wheel" + std::to_string(w) + "/" + FrontName(w));
        ASSERT_TRUE(StepUntil([&] { return Wheel(w).CanRotate(); }));
    }
    // Wheels turn one way only, so a symbol behind the front one is reached by going round: from
    // MSSS to MSBK takes three taps on wheel 2 and two on wheel 3. Six taps are a full turn, which
    // ends the loop for a character no wheel has.
    void SetCode(const std::string& code) {
        for (int w = 0; w < 4; ++w) {
            for (int tap = 0; tap < 6 && Front(Wheel(w)) != code[static_cast<size_t>(w)]; ++tap) TapWheel(w);
        }
    }
    void TapCheck() { Tap(std::string(Lock) + "CheckButton"); }
};

TEST_F(BirdHouseCipherTest, TheCheckButtonAnswersWrongThenRight) {
    EnterLock();
    EXPECT_EQ(Code(), "SSSS");
    for (int i = 1; i < 6; ++i) {
        EXPECT_FALSE(Wheel(0).Symbols()[static_cast<size_t>(i)]->GetComponent<Engine::Collider2D>()->Enabled()) << i;
    }

    TapCheck();
    auto& animator = *Check().GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator.WasTriggerSet("Wrong"));
    TapCheck();  // ignored while "Wrong" plays
    EXPECT_EQ(animator.TriggerHistory().size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return !Check().IsPlayingAnim(); }));

    // One turn of a six-symbol wheel is 60 degrees, in 7 steps a short wait apart.
    TapWheel(0);
    // 300 is 360 - 60: the turn lowers the angle from 0, and Euler angles are read back as
    // positive.
    EXPECT_NEAR(Find(std::string(Lock) + "Lock/Wheel0").GetTransform().LocalEulerAngles().x, 300.0f, 0.01f);
    EXPECT_EQ(Stored(Key), "MSSS");
    SetCode("MSBK");
    EXPECT_EQ(Stored(Key), "MSBK");
    EXPECT_FALSE(HasReached("OPENED_BIRD_HOUSE")) << "nothing opens before the check";

    world.Step(2);
    TapCheck();
    EXPECT_TRUE(animator.WasTriggerSet("Correct"));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    ASSERT_TRUE(StepUntil([] { return HasReached("OPENED_BIRD_HOUSE"); }));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    // The room has already changed here, but the active scene is waited for separately, so the
    // view's wheels are looked up only after that.
    EXPECT_EQ(CurrentRoomScene(), "Courtyard");

    // The courtyard's view of the bird house shows the same code.
    ASSERT_TRUE(StepUntil([] { return Engine::World::Current().ActiveSceneName() == "TempleCourtyard"; }));
    world.Step(2);
    std::string view;
    for (int w = 0; w < 4; ++w) view += Get<TempleCipherSymbols>("BirdHouseView/View" + std::to_string(w)).CurrentSymbol()->CodeCharacter();
    EXPECT_EQ(view, "MSBK");
}

TEST_F(BirdHouseCipherTest, AStoredCodeComesBackAndUnknownCharactersShowTheFirstSymbol) {
    // Z is on no wheel and the fourth character is missing, so wheels 1 and 3 both fall back to
    // the sun.
    EnterLock({{Key, "KZW"}});
    EXPECT_EQ(Code(), "KSWS");
    for (int w = 0; w < 4; ++w) {
        const auto* front = Wheel(w).CurrentSymbol();
        EXPECT_TRUE(front->GetComponent<Engine::Collider2D>()->Enabled()) << w;
    }
    // A write during the restore would have replaced the text with KSWS.
    EXPECT_EQ(Stored(Key), "KZW") << "restoring stores nothing";
}

TEST_F(BirdHouseCipherTest, ACheckWhileAWheelTurnsIsWrong) {
    EnterLock({{Key, "MSBM"}});
    Tap(std::string(Lock) + "Lock/Wheel3/Moon");  // turning to the snake, which would be right
    // Guards the premise: had the turn already ended, the code would be MSBK and the check right.
    ASSERT_FALSE(Wheel(3).CanRotate());
    TapCheck();
    auto& animator = *Check().GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator.WasTriggerSet("Wrong"));
    EXPECT_FALSE(animator.WasTriggerSet("Correct"));
    // Both waits matter: a tap during the "Wrong" clip is ignored, and a wheel still turning would
    // fail the check again.
    ASSERT_TRUE(StepUntil([&] { return !Check().IsPlayingAnim() && Wheel(3).CanRotate(); }));
    EXPECT_EQ(Code(), "MSBK");
    TapCheck();
    EXPECT_TRUE(animator.WasTriggerSet("Correct"));
}

// The lock keeps its wheels' setting across a visit elsewhere; the courtyard's view shows the
// lock's setting, and a turn of the view itself is only a look (the lock's code is kept).
TEST_F(BirdHouseCipherTest, TheWheelsKeepTheirSettingWhenThePlayerLeavesAndComesBack) {
    EnterLock();
    SetCode("KFWB");
    // The seed's stored map is empty, yet the code set before must survive entering the room.
    Enter("Courtyard", LockReady());
    std::string view;
    for (int w = 0; w < 4; ++w) view += Get<TempleCipherSymbols>("BirdHouseView/View" + std::to_string(w)).CurrentSymbol()->CodeCharacter();
    EXPECT_EQ(view, "KFWB");
    auto& viewWheel = Get<TempleCipherSymbols>("BirdHouseView/View0");
    Tap("BirdHouseView/View0/Snake");
    ASSERT_TRUE(StepUntil([&] { return viewWheel.CanRotate(); }));
    // The view's first wheel has turned from snake to bird, so a view that stored its setting
    // would leave BFWB here.
    EXPECT_EQ(Stored(Key), "KFWB");

    EnterLock();
    EXPECT_EQ(Code(), "KFWB");
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

}  // namespace
