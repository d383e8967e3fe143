/*
 * Plays the crypt's safe box puzzle by tapping its symbol buttons, then checks the strip of
 * entered symbols, the stored progress and the warnings. Tests enter symbols through Press, which
 * waits out each button's clip, and read them back through Entered. The fourth symbol completes a
 * code, but the verdict comes about half a second later, so the tests look at the box both before
 * and after that delay.
 */
#include "Chapters/Chapter9/Stories/DesertStory/SafeBox/DesertSafeBox.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

constexpr const char* Box = "SafeBoxSpot/SafeBoxPuzzle/Box";

class SafeBoxTest : public DesertRoomTest {
protected:
    void EnterCrypt(std::map<std::string, std::string> environment = {}) {
        Enter("Crypt", {{"OPENED_TRAPDOOR", "PLACED_PARCHMENT"}, std::move(environment), {}});
        Step(2);
    }
    std::string Button(const std::string& symbol) { return std::string(Box) + "/Panel/Buttons/Button " + symbol; }
    // Presses the button and lets its press clip end.
    void Press(const std::string& symbol) {
        // Waiting matters because a tap made while another button's clip runs is ignored; without
        // it a symbol of the code would be lost.
        Tap(Button(symbol));
        ASSERT_TRUE(StepUntil([&] { return !Get<Game::DesertSafeBoxSymbol>(Button(symbol))->IsAnimating(); }, 1)) << symbol;
    }
    std::vector<Engine::GameObject*> Entered() {
        std::vector<Engine::GameObject*> entered;
        auto& strip = Object(std::string(Box) + "/Strip").GetTransform();
        for (size_t i = 0; i < strip.ChildCount(); ++i) {
            auto& child = strip.GetChild(i).GetGameObject();
            // Min and Max belong to the strip itself and are not entered symbols. Symbols being
            // destroyed can still hang under the strip, so they are left out of the count.
            if (child.Name() != "Min" && child.Name() != "Max" && !child.IsDestroying()) entered.push_back(&child);
        }
        return entered;
    }
};

TEST_F(SafeBoxTest, TheMuralsOrderOpensTheBoxOnceAndGivesTheCrystal) {
    EnterCrypt();
    const float stripX = Object(std::string(Box) + "/Strip").GetTransform().Position().x;
    for (const char* symbol : {"Ankh", "Sun", "Scarab", "Eye"}) Press(symbol);
    const auto entered = Entered();
    ASSERT_EQ(entered.size(), 4u);
    for (size_t i = 0; i < entered.size(); ++i) {
        // Symbols stand one unit apart, the first half a unit right of the strip: offsets 0.5,
        // 1.5, 2.5 and 3.5, with sorting orders 160, 170, 180 and 190.
        EXPECT_NEAR(entered[i]->GetTransform().Position().x - stripX, 0.5f + static_cast<float>(i), 0.001f);
        EXPECT_EQ(entered[i]->GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 160 + 10 * static_cast<int>(i));
    }
    EXPECT_EQ(entered[0]->GetComponent<Engine::SpriteRenderer>()->GetSprite(),
              Get<Engine::SpriteRenderer>(Button("Ankh") + "/Symbol")->GetSprite());
    EXPECT_FALSE(Reached("OPENED_SAFE_BOX"));
    TapAtWorld(Object(Button("Sun")).GetTransform().Position());  // locked while the code is judged
    StepSeconds(0.5);
    EXPECT_TRUE(Reached("OPENED_SAFE_BOX"));

    ASSERT_TRUE(StepUntil([&] { return Stored("pyramid safe box") == "DONE"; }, 2));
    ASSERT_TRUE(StepUntil([&] { return Find("CrystalSpot/CrystalLying/Crystal") != nullptr; }, 1));
    Tap("CrystalSpot/CrystalLying/Crystal");
    EXPECT_TRUE(StepUntil([&] { return Owns("Crystal"); }, 2));
    ExpectNoWarnings();
}

TEST_F(SafeBoxTest, AWrongCodeEmptiesTheStripAfterHalfASecond) {
    EnterCrypt();
    for (const char* symbol : {"Sun", "Sun", "Eye"}) Press(symbol);
    // Tapped without Press, so that its clip is still running when the next tap comes.
    Tap(Button("Ankh"));
    TapAtWorld(Object(Button("Eye")).GetTransform().Position());  // while another press runs: nothing
    ASSERT_TRUE(StepUntil([&] { return !Get<Game::DesertSafeBoxSymbol>(Button("Ankh"))->IsAnimating(); }, 1));
    EXPECT_FALSE(Get<Game::DesertSafeBoxSymbol>(Button("Eye"))->IsAnimating());
    EXPECT_EQ(Entered().size(), 4u);
    StepSeconds(0.6);
    EXPECT_FALSE(Reached("OPENED_SAFE_BOX"));
    EXPECT_TRUE(Entered().empty());

    Press("Ankh");
    ASSERT_EQ(Entered().size(), 1u);
    // Back at 160, the first symbol's order, so the emptied strip fills from its start again.
    EXPECT_EQ(Entered()[0]->GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 160);
}

TEST_F(SafeBoxTest, TheOpenedBoxStandsOpenOnTheNextVisit) {
    Enter("Crypt", {{"OPENED_TRAPDOOR", "PLACED_PARCHMENT", "OPENED_SAFE_BOX"}, {{"pyramid safe box", "DONE"}}, {}});
    Step(2);
    EXPECT_TRUE(Get<Engine::Animator>("SafeBoxSpot/SafeBoxOpen/OpenBox")->WasTriggerSet("Idle"));
}

}  // namespace

namespace {

TEST_F(SafeBoxTest, ABoxWithoutACodeIsWarnedAboutAndNeverJudged) {
    EnterCrypt();
    // This box is made bare, with no code set, and started by hand to bring out the warning.
    auto& root = Engine::World::Current().CreateObject("CodelessBox").AddComponent<Game::DesertSafeBoxRoot>();
    root.TriggerOnStart();
    EXPECT_TRUE(Warned("CodelessBox has an empty code"));
    auto* box = Get<Game::DesertSafeBoxRoot>(Box);
    box->correctCode.clear();
    box->InitializeInputPositions();
    // Five symbols, one more than the usual code: a verdict after the fourth would lock the
    // buttons or empty the strip, and the count of five would fail.
    for (const char* symbol : {"Ankh", "Sun", "Scarab", "Eye", "Sun"}) Press(symbol);
    StepSeconds(0.6);
    EXPECT_FALSE(box->AreDisabledColliders());
    EXPECT_EQ(box->CurrentCode().size(), 5u);
    EXPECT_FALSE(Reached("OPENED_SAFE_BOX"));
}

}  // namespace
