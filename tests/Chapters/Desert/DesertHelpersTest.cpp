/*
 * Checks the Desert story's helpers apart from its shipped scenes: reading stored text, easing and
 * progress, dragging by the pointer, and a button that raises its click late. The parsing and
 * easing tests call plain functions. The widget tests share a fixture with an empty world and a
 * pointer, and create the main camera before they send any pointer input.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertMotion.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/ScreenDrag.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/TimedPressButton.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Game::DesertStored::ParseCell;
using Game::DesertStored::SplitList;

TEST(DesertStored, CellsAreReadTolerantlyOrNotAtAll) {
    EXPECT_EQ(Game::DesertStored::FormatCell({4, -3, 0}), "4,-3,0");
    EXPECT_EQ(ParseCell("4,-3,0"), Engine::Vector3Int(4, -3, 0));
    EXPECT_EQ(ParseCell(" 4, -3 ,0 "), Engine::Vector3Int(4, -3, 0));
    // A cell needs exactly three whole numbers: too few, too many, a letter, a fraction or empty
    // parts give no value instead of a partly read cell.
    for (const char* bad : {"", "4,-3", "4,-3,0,1", "4,x,0", "4.5,1,0", ",,"}) EXPECT_FALSE(ParseCell(bad)) << bad;
    // 99999999999 does not fit a 32-bit int, so it has to be refused and not wrapped round to some
    // other cell.
    EXPECT_FALSE(ParseCell("99999999999,0,0")) << "far beyond any board";
    EXPECT_EQ(SplitList("a_b__c", '_'), (std::vector<std::string>{"a", "b", "", "c"}));
    // Empty text gives an empty list, not a list of one empty string, although an empty part
    // between two separators is kept.
    EXPECT_TRUE(SplitList("", '_').empty());
}

enum class Lamp { OFF = 0, ON = 1 };

TEST(DesertStored, EnumsAreReadByNameOrByTheNumberOfAMember) {
    // The names have to be registered before ParseEnum can find a member by name.
    Engine::EnumNames<Lamp>::Set({{"OFF", Lamp::OFF}, {"ON", Lamp::ON}});
    EXPECT_EQ(Game::DesertStored::ParseEnum<Lamp>("ON"), Lamp::ON);
    EXPECT_EQ(Game::DesertStored::ParseEnum<Lamp>("0"), Lamp::OFF);
    // A number counts only if it belongs to a member, so 7 is refused; names are matched with
    // their case, so "on" is not ON.
    EXPECT_FALSE(Game::DesertStored::ParseEnum<Lamp>("7"));
    EXPECT_FALSE(Game::DesertStored::ParseEnum<Lamp>("on"));
}

TEST(DesertMotion, EasingAndProgressNeverDivideByZero) {
    EXPECT_FLOAT_EQ(Game::DesertMotion::EaseInOut(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Game::DesertMotion::EaseInOut(1), 1);
    // A duration of 0 gives a progress of 0. Past the end it stops at 1: 3 of 2 seconds would be
    // 1.5.
    EXPECT_FLOAT_EQ(Game::DesertMotion::Progress(0.3f, 0), 0);
    EXPECT_FLOAT_EQ(Game::DesertMotion::Progress(3, 2), 1);
}

class DesertWidgets : public ::testing::Test {
protected:
    Engine::Testing::TestWorld world;
    // Built from the world, so it has to be declared after it: members are constructed in the
    // order of their declaration.
    Engine::Testing::PointerDriver pointer{world};
};

TEST_F(DesertWidgets, ADragKeepsItsOffsetAndDepthAndIsClamped) {
    pointer.CreateMainCamera();
    auto& object = world.CreateObject("Jar");
    object.GetTransform().SetPosition({1, 1, 2});
    Game::ScreenDrag drag;
    // The jar at x = 1 is gripped at x = 0.5, so it stays 0.5 to the right of the pointer: with
    // the pointer at 2.5 it belongs at 3.
    ASSERT_TRUE(drag.Begin(object.GetTransform(), Engine::Testing::PointerDriver::ToScreen({0.5f, 1, 2})));
    const auto moved = drag.Follow(Engine::Testing::PointerDriver::ToScreen({2.5f, 0, 2}), {-10, -10, -10}, {10, 10, 10});
    EXPECT_NEAR(moved.x, 3, 1e-4);
    EXPECT_NEAR(moved.y, 0, 1e-4);
    EXPECT_NEAR(moved.z, 2, 1e-4);
    // The same pointer place gives x = 3 again, cut to the limit 2. The y limits 0.5 and -1 are
    // read as -1 to 0.5, so y = 0 stays as it is.
    const auto clamped = drag.Follow(Engine::Testing::PointerDriver::ToScreen({2.5f, 0, 2}), {0, 0.5f, 0}, {2, -1, 5});
    EXPECT_NEAR(clamped.x, 2, 1e-4);
    EXPECT_NEAR(clamped.y, 0, 1e-4);  // limits given the wrong way round are sorted
}

TEST_F(DesertWidgets, APressRaisesClickedOnceEvenWhenItsActuationComesAfterItsRelease) {
    pointer.CreateMainCamera();
    auto& object = world.CreateObject("Button");
    object.AddComponent<Engine::BoxCollider2D>();
    auto& button = object.AddComponent<Game::TimedPressButton>();
    // The actuation time is set longer than the animation, so the click cannot wait for it.
    button.actuationTime = 0.5f;
    button.animationTime = 0.2f;
    button.IsInteractable = true;
    int clicks = 0;
    auto subscription = button.Clicked.Subscribe([&](void*, const Engine::EventArgs&) { ++clicks; });
    world.Step();
    pointer.Tap("Button");
    pointer.Tap("Button");  // while it plays: ignored
    EXPECT_EQ(clicks, 0);
    // 0.3 s is past the animation's 0.2 s but short of 0.5 s: the click has come by then, once for
    // the two taps.
    world.StepSeconds(0.3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPlayingAnim());
}

}  // namespace
