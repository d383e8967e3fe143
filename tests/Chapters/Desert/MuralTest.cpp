/*
 * Checks the desert mural, from the arithmetic that links the lens to the picture behind it up to
 * whole visits to the Mural room. The room tests enter with the trapdoor open and the glass picked
 * up, act through the pointer, and step the world before they read positions and checkpoints. The
 * lens tests reach PLACED_PARCHMENT directly, so they do not depend on a drag succeeding. They
 * take the positions of the closed state first, since both the lens and the picture behind it move
 * while the lens is in use.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Mural/DesertMagnifyingGlass.h"
#include "Chapters/Chapter9/Stories/DesertStory/Mural/DesertPergament.h"
#include "Engine/Core/Transform.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

constexpr const char* Parchment = "ParchmentSpot/MuralParchment/Parchment";
constexpr const char* Picture = "LensSpot/MuralLens/Picture";

TEST(LensRangeTest, TheSideIsToldByTheSignOfTheDisplacement) {
    // Differently scaled sides: 2 units right move the back 1, 1 unit left moves it 3.
    const Game::LensRange range{2, -1, 1, -1, 1, 3, 0.5f, 0.5f};
    EXPECT_FLOAT_EQ(range.BackgroundShift(2, 0).x, 1);
    // The left side has its own factor, 3 / 1, and the result keeps the sign of the displacement.
    EXPECT_FLOAT_EQ(range.BackgroundShift(-1, 0).x, -3);
    // 0.5 * 1 / 2 = 0.25; the left side's factor would give 1.5.
    EXPECT_FLOAT_EQ(range.BackgroundShift(0.5f, 0).x, 0.25f) << "a small step right uses the right side";
    EXPECT_FLOAT_EQ(range.BackgroundShift(0, -1).y, -0.5f);
    const Game::LensRange flat{};
    // An unguarded division of 0 by 0 would give NaN, which equals nothing, so the comparison
    // would fail.
    EXPECT_FLOAT_EQ(flat.BackgroundShift(1, 1).x, 0) << "no end of 0 is divided by";
}

class MuralTest : public DesertRoomTest {
protected:
    // The items go into the bag, the stored texts between them and the progress stay empty, and
    // two steps let the room run before the first gesture.
    void EnterMural(const std::vector<std::string>& items = {}) {
        Enter("Mural", {{"OPENED_TRAPDOOR", "PICKED_UP_MAGNIFYING_GLASS"}, {}, items});
        Step(2);
    }
    Engine::Vector3 PlaceOf() { return Object("ParchmentSpot/MuralParchment/Place").GetTransform().Position(); }
    // Object also reaches what Find reports as null: the position of the lens is read through here
    // while it is hidden.
    Engine::Vector3 Where(const std::string& path) { return Object(path).GetTransform().Position(); }
};

TEST_F(MuralTest, ADropNearItsPlaceGlidesTheParchmentInUnderATransaction) {
    EnterMural();
    // 0.45 still counts as near and 0.56, in the next test, no longer does, so the reach of the
    // place lies between the two.
    Drag(Parchment, PlaceOf() + Engine::Vector3{0.45f, 0, 0});
    EXPECT_TRUE(Animating());
    // The checkpoint belongs to the end of the glide, not to the release of the pointer.
    EXPECT_FALSE(Reached("PLACED_PARCHMENT"));
    ASSERT_TRUE(StepUntil([&] { return Reached("PLACED_PARCHMENT"); }, 2));
    EXPECT_FALSE(Animating());
    // Depth is left out: only the distance in x and y tells whether the parchment lies on its
    // place.
    const auto rest = Where(Parchment) - PlaceOf();
    EXPECT_LE(Engine::Vector2(rest.x, rest.y).Magnitude(), 0.03f);
    ExpectNoWarnings();
}

TEST_F(MuralTest, AFarDropStaysWhereItFalls) {
    EnterMural();
    const auto dropped = PlaceOf() + Engine::Vector3{0.56f, 0, 0};
    Drag(Parchment, dropped);
    Step(3);
    EXPECT_FALSE(Animating());
    EXPECT_NEAR(Where(Parchment).x, dropped.x, 0.02f);
    // Picked up again and dropped on its place.
    Drag(Parchment, PlaceOf());
    EXPECT_TRUE(StepUntil([&] { return Reached("PLACED_PARCHMENT"); }, 2));
}

TEST_F(MuralTest, AGlideStepOfNothingSnapsTheParchmentInAndEndsTheTransaction) {
    EnterMural();
    // A glide that advances by 0 would never arrive and would hold its transaction open. The step
    // is set before the drop, which starts the glide.
    Get<Game::DesertPergamentCheckpoint>("ParchmentSpot/MuralParchment/ParchmentCheck")->lerpStep = 0;
    // The offset is about 0.36 long (the root of 0.09 + 0.04), so the drop still counts as near.
    Drag(Parchment, PlaceOf() + Engine::Vector3{0.3f, 0.2f, 0});
    Step(2);
    EXPECT_TRUE(Reached("PLACED_PARCHMENT"));
    EXPECT_FALSE(Animating());
}

TEST_F(MuralTest, TheLensShowsTheOrderWithTheMagnifyingGlassAndATextWithout) {
    EnterMural({"MagnifyingGlass", "Ankh"});
    Reach("PLACED_PARCHMENT");
    Step(3);
    const auto back = Where(std::string(Picture) + "/DynamicBack");
    const auto lensStart = Where(std::string(Picture) + "/Lens");
    ASSERT_EQ(Find(std::string(Picture) + "/Lens"), nullptr) << "hidden until used";

    Tap(Picture);  // nothing selected
    EXPECT_TRUE(Get<Game::StaticStoryText>(Picture)->IsDisplaying());
    // Gives the first text time to pass before the next tap has to show one.
    StepSeconds(5);
    SelectItem("Ankh");
    Tap(Picture);
    EXPECT_TRUE(Get<Game::StaticStoryText>(Picture)->IsDisplaying());
    EXPECT_EQ(Find(std::string(Picture) + "/Lens"), nullptr);
    StepSeconds(5);

    SelectItem("MagnifyingGlass");
    const auto centre = Where(Picture);
    pointer.PressAtWorld(centre);
    Step();
    // Far beyond the range on both axes, with the pointer still held, so each axis has to stop at
    // its own limit.
    pointer.MoveToWorld(centre + Engine::Vector3{4, 3, 0});
    Step(2);
    ASSERT_NE(Find(std::string(Picture) + "/Lens"), nullptr);
    EXPECT_NEAR(Where(std::string(Picture) + "/Lens").x, lensStart.x + 1.5f, 0.01f) << "the lens stays in its range";
    EXPECT_NEAR(Where(std::string(Picture) + "/Lens").y, lensStart.y + 0.8f, 0.01f);
    // The picture behind moves against the lens by the same 1.5, so the lens travels 3 across it:
    // twice its own way, as fits a picture drawn twice as large.
    EXPECT_NEAR(Where(std::string(Picture) + "/DynamicBack").x, back.x - 1.5f, 0.01f);
    pointer.MoveToWorld(centre + Engine::Vector3{-4, -3, 0});
    Step(2);
    EXPECT_NEAR(Where(std::string(Picture) + "/DynamicBack").x, back.x + 1.5f, 0.01f);
    EXPECT_NEAR(Where(std::string(Picture) + "/DynamicBack").y, back.y + 0.8f, 0.01f);
    pointer.ReleaseAtWorld(centre + Engine::Vector3{-4, -3, 0});
    Step();
    // Letting go at the end of a drag puts the picture back where it started as well as hiding the
    // lens.
    EXPECT_EQ(Where(std::string(Picture) + "/DynamicBack"), back);
    EXPECT_EQ(Find(std::string(Picture) + "/Lens"), nullptr);
    Reach("OPENED_SAFE_BOX");
    EXPECT_TRUE(Owns("MagnifyingGlass")) << "the glass stays in the bag";
}

TEST_F(MuralTest, ATapWithTheGlassLeavesTheLensOpenOverTheTappedPlace) {
    EnterMural({"MagnifyingGlass", "Ankh"});
    Reach("PLACED_PARCHMENT");
    Step(3);
    const std::string lens = std::string(Picture) + "/Lens";
    const std::string back = std::string(Picture) + "/DynamicBack";
    const auto backStart = Where(back);
    const auto centre = Where(Picture);

    SelectItem("MagnifyingGlass");
    const auto tapped = centre + Engine::Vector3{-1.0f, 0.4f, 0};
    TapAtWorld(tapped);
    // Unlike a drag, a tap has no release that closes the lens; two seconds show that it does not
    // close by itself later.
    StepSeconds(2);
    ASSERT_NE(Find(lens), nullptr) << "a tap with the glass opens the lens, and it stays";
    EXPECT_NEAR(Where(lens).x, tapped.x, 0.01f);
    EXPECT_NEAR(Where(lens).y, tapped.y, 0.01f);
    // The enlarged picture under the lens shows the tapped place of the parchment, twice as large.
    const auto onParchment = tapped - centre;
    // With the tap at (-1, 0.4) from the centre, the lens has to stand at (-2, 0.8) from the
    // middle of the enlarged picture.
    const auto onEnlarged = Where(lens) - Where(back);
    EXPECT_NEAR(onEnlarged.x, 2 * onParchment.x, 0.01f);
    EXPECT_NEAR(onEnlarged.y, 2 * onParchment.y, 0.01f);
    EXPECT_FALSE(Get<Game::StaticStoryText>(Picture)->IsDisplaying());

    TapAtWorld(centre + Engine::Vector3{1.2f, -0.3f, 0});
    Step(2);
    ASSERT_NE(Find(lens), nullptr) << "another tap moves the open lens";
    EXPECT_NEAR(Where(lens).x, centre.x + 1.2f, 0.01f);

    // The drag starts on the picture while the lens is open from the tap before, so its release
    // must close that lens too.
    Drag(Picture, centre + Engine::Vector3{-0.8f, 0, 0});
    Step();
    EXPECT_EQ(Find(lens), nullptr) << "a drag ends with the lens put away";
    EXPECT_EQ(Where(back), backStart);

    TapAtWorld(tapped);
    Step(2);
    ASSERT_NE(Find(lens), nullptr);
    SelectItem("Ankh");
    // One tap does two things here: it closes the open lens and shows the text that belongs to a
    // wrong item.
    TapAtWorld(tapped);
    Step(2);
    EXPECT_EQ(Find(lens), nullptr) << "a tap without the glass closes the lens";
    EXPECT_EQ(Where(back), backStart);
    EXPECT_TRUE(Get<Game::StaticStoryText>(Picture)->IsDisplaying());
    ExpectNoWarnings();
}

}  // namespace
