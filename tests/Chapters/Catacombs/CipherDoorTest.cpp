#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Cipher/CatacombsCipher.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/SpriteRenderer.h"

#include <cmath>

namespace {

class CipherDoorTest : public CatacombsRoomTest {
protected:
    static constexpr const char* Key = "brickwall cipher key";

    void EnterDoor(std::map<std::string, std::string> environment = {}) {
        Enter("CipherDoor", {{"LIGHT_ON_DOOR", "SOLVED_CHESS"}, std::move(environment)});
        ASSERT_NE(world.FindAny("CipherDoorWheels"), nullptr);
    }
    Game::CatacombsOneCipher& Wheel(int index) { return Component<Game::CatacombsOneCipher>("Wheels/Wheel " + std::to_string(index)); }
    char Front(int index) { return Wheel(index).CurrentSymbol()->CodeCharacter(); }
    // Taps the front symbol of a wheel and lets the turn end.
    void TapWheel(int index, int times = 1) {
        for (int i = 0; i < times; ++i) {
            auto* symbol = Wheel(index).CurrentSymbol();
            pointer.TapAtWorld(symbol->GetTransform().Position());
            world.StepSeconds(0.2);
        }
    }
    bool Tappable(int wheel, int symbol) {
        return Wheel(wheel).Symbols()[static_cast<size_t>(symbol)]->GetComponent<Engine::Collider2D>()->Enabled();
    }
};

TEST_F(CipherDoorTest, TheWheelsTurnedToTheCodeOpenTheDoorToTheSanctum) {
    EnterDoor();
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(Front(w), 'S') << w;
        EXPECT_TRUE(Tappable(w, 0));
        EXPECT_FALSE(Tappable(w, 1));
    }
    TapWheel(0);
    EXPECT_EQ(Stored(Key), "MSSS");
    EXPECT_NEAR(Object("Wheels/Wheel 0").GetTransform().LocalEulerAngles().x, 300, 1e-2);  // one sign of six: 60 degrees
    TapWheel(1, 2);
    EXPECT_EQ(Stored(Key), "MKSS");
    TapWheel(3, 2);
    EXPECT_EQ(Stored(Key), "MKSK");
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    TapWheel(3);  // the code is judged at the end of the turn that completes it
    EXPECT_EQ(Stored(Key), "MKSE");
    EXPECT_TRUE(Triggered("CipherDoorWheels/Door", "Correct"));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    ASSERT_TRUE(StepUntil([] { return Reached("OPENED_CIPHER_DOOR"); }));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_EQ(Controller().CurrentRoomScene()->Name(), "Sanctum");
}

TEST_F(CipherDoorTest, TheStoredCodeIsShownAgainAndJudgedOnlyAfterATurn) {
    // 'X' is on no wheel: that wheel goes all the way round to its first sign.
    EnterDoor({{Key, "MKXE"}});
    EXPECT_EQ(Front(0), 'M');
    EXPECT_EQ(Front(1), 'K');
    EXPECT_EQ(Front(2), 'S');
    EXPECT_EQ(Front(3), 'E');
    EXPECT_TRUE(Tappable(0, 1));
    EXPECT_FALSE(Tappable(0, 0));
    EXPECT_EQ(Stored(Key), "MKXE");  // the restore stores nothing
    EXPECT_FALSE(Triggered("CipherDoorWheels/Door", "Correct"));

    // A tap on a turning wheel is dropped; another wheel turns meanwhile.
    pointer.TapAtWorld(Wheel(2).CurrentSymbol()->GetTransform().Position());
    EXPECT_FALSE(Wheel(2).CanRotate());
    world.StepSeconds(0.2);
    EXPECT_EQ(Stored(Key), "MKME");
    EXPECT_FALSE(Triggered("CipherDoorWheels/Door", "Correct"));
}

// The door view in the depths shows the same stored code, read-only.
TEST_F(CipherDoorTest, TheDoorViewInTheDepthsShowsTheStoredCode) {
    Enter("Depths", {{}, {{Key, "CFKE"}}});
    const char* expected = "CFKE";
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(Component<Game::CatacombsOneCipher>("DoorView/Wheels/Wheel " + std::to_string(w)).CurrentSymbol()->CodeCharacter(),
                  expected[w]);
    }
    Tap("DoorView");
    ASSERT_TRUE(StepUntil([] { return Controller().CurrentRoomScene()->Name() == "CipherDoor"; }));
}

// The turn per sign is the whole quotient 360 div n: seven turns of a seven-sign wheel leave it
// three degrees short of a full circle, with its first sign in front again.
TEST_F(CipherDoorTest, AWheelTurnsByTheWholeQuotientOfItsSigns) {
    Enter("Sanctum");
    struct Row {
        int signs;
        int taps;
        float angle;
    } rows[] = {{8, 1, 315}, {7, 1, 309}, {7, 7, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.signs);
        auto& wheelObject = world.CreateObject("Wheel of " + std::to_string(row.signs));
        auto& wheel = wheelObject.AddComponent<Game::CatacombsOneCipher>();
        for (int i = 0; i < row.signs; ++i) {
            auto& sign = world.CreateObject("Sign", &wheelObject);
            sign.AddComponent<Engine::SpriteRenderer>();
            wheel.symbols.emplace_back(&sign.AddComponent<Game::CatacombsCipherSymbol>());
        }
        world.Step();
        for (int tap = 0; tap < row.taps; ++tap) {
            wheel.SetNextSymbol(1, true);
            world.StepSeconds(0.25);
        }
        EXPECT_NEAR(wheelObject.GetTransform().LocalEulerAngles().x, row.angle, 0.01);
        EXPECT_EQ(wheel.SymbolIndex() % row.signs == 0, row.taps == row.signs);
    }
}

}  // namespace
