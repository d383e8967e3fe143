#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStorySquareGrid.h"
#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStoryWholeGrid.h"
#include "Engine/Animation/Animator.h"
#include "HomeRoomTestSupport.h"

namespace {

// Inside the closet, as shipped: the marker and eraser on the shelf, the 4 x 4 glass grid that
// copies the wall drawing (a cross: squares 01, 10, 11, 12 and 21), the lamp.
class GlassGridTest : public HomeRoomTest {
public:
    void LayBothGrids(bool closetFirst);

protected:
    static constexpr const char* Key = "Home Closet Glass Grid";
    static std::string Square(const char* cell) { return std::string("GlassSpot/GlassGame/GlassGrid/Squares/Square") + cell; }
    int State(const char* cell) { return Component<Game::HomeStorySquareGrid>(Square(cell)).CurrentState(); }
    void Use(const char* cell) {
        TapPath(Square(cell));
        world.StepSeconds(0.5);
    }
    bool Playing() const { return Game::GameController::Instance().IsAnimationPlaying(); }
};

TEST_F(GlassGridTest, TheDrawingIsCopiedWithTheMarkerAndEraserAndTheGridComesOutByItself) {
    Seed({"NewspaperRevealed", "ClosetOpened"});
    Enter("HomeClosetInside");
    EXPECT_EQ(Environment().Get(Key, ""), "0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0") << "written at the first start";
    EXPECT_EQ(Find(Square("01")), nullptr) << "nothing to draw with yet";

    TapPath("MarkerEraser/MarkerEraserSpot/MarkerAndEraser");
    ASSERT_TRUE(StepUntil([] { return Reached("MarkerEraserPickedUp"); }));
    EXPECT_TRUE(Inventory().HasItem("Marker"));
    EXPECT_TRUE(Inventory().HasItem("Eraser"));
    world.StepSeconds(0.5);

    // A wrong square drawn, then erased; the marker on a drawn square and the eraser on an empty
    // one do nothing.
    Select("Marker");
    Use("00");
    EXPECT_EQ(State("00"), 1);
    EXPECT_EQ(Environment().Get(Key, ""), "1_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0");
    Use("00");
    EXPECT_EQ(State("00"), 1);
    Select("Eraser");
    Use("33");
    EXPECT_EQ(State("33"), 0);
    Use("00");
    EXPECT_EQ(State("00"), 0);
    EXPECT_EQ(Environment().Get(Key, ""), "0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0");

    Select("Marker");
    for (const char* cell : {"01", "10", "11", "12"}) Use(cell);
    TapPath(Square("21"));
    EXPECT_FALSE(Reached("ClosetGlassDrawn")) << "not at the tap";
    ASSERT_TRUE(StepUntil([] { return Reached("ClosetGlassDrawn"); }));
    EXPECT_EQ(Environment().Get(Key, ""), "0_1_0_0_1_1_1_0_0_1_0_0_0_0_0_0");
    EXPECT_FALSE(Inventory().HasItem("Marker"));
    EXPECT_FALSE(Inventory().HasItem("Eraser"));

    // The drawn grid comes out of the closet by itself, once.
    ASSERT_TRUE(StepUntil([] { return Reached("ClosetGridPickedUp"); }));
    EXPECT_TRUE(Inventory().HasItem("ClosetGrid"));
    EXPECT_EQ(Environment().Get("home story closet grid pickup", ""), "DONE");
    EXPECT_FALSE(Playing());
    MoveTo("HallwayCloset");
    MoveTo("ClosetInside");
    EXPECT_FALSE(Playing());

    // The closet door's glass shows the drawing.
    MoveTo("HallwayCloset");
    EXPECT_EQ(Component<Engine::Animator>("DoorGlass/Cell11").CurrentStateName(), "DrawnCell");
    EXPECT_EQ(Component<Engine::Animator>("DoorGlass/Cell00").CurrentStateName(), "ErasedCell");
    EXPECT_TRUE(LoggedNothingBad());
}

// A save that took the grid out but lost the pick-up's mark shows the empty frame: no second grid,
// and the room's input is free at once.
TEST_F(GlassGridTest, AGridAlreadyTakenIsNotHandedOutAgainWhenItsMarkIsMissing) {
    Seed({"NewspaperRevealed", "ClosetOpened", "MarkerEraserPickedUp", "ClosetGlassDrawn", "ClosetGridPickedUp"});
    Enter("HomeClosetInside");
    world.StepSeconds(0.5);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(Inventory().HasItem("ClosetGrid"));
    EXPECT_TRUE(LoggedNothingBad());
}

// The lamp takes both grids, in the order given, and only then projects the X; another item only
// moves it.
void GlassGridTest::LayBothGrids(bool closetFirst) {
    Seed({"NewspaperRevealed", "ClosetOpened", "MarkerEraserPickedUp", "ClosetGlassDrawn", "ClosetGridPickedUp",
          "FrogTourDone", "FrogPickedUp", "FrogBrought", "MosquitoesEaten", "MatchesPickedUp", "BurnerLit", "FishCaught",
          "TransparentGridFound"});
    Environment().Set("home story closet grid pickup", "DONE");
    Give("ClosetGrid");
    Give("TransparentGrid");
    Give("Matches");
    Enter("HomeClosetInside");

    Select("Matches");
    TapPath("Lamp");
    EXPECT_EQ(Component<Engine::Animator>("Lamp").CurrentStateName(), "Move");
    world.StepSeconds(0.6);
    EXPECT_TRUE(Inventory().HasItem("Matches"));

    const char* first = closetFirst ? "ClosetGrid" : "TransparentGrid";
    const char* second = closetFirst ? "TransparentGrid" : "ClosetGrid";
    Select(first);
    TapPath("Lamp");
    world.StepSeconds(0.6);
    EXPECT_TRUE(Reached(closetFirst ? "ClosetGridPutDown" : "TransparentGridPutDown"));
    EXPECT_FALSE(Inventory().HasItem(first));
    EXPECT_EQ(Find("GardenX"), nullptr);

    Select(second);
    TapPath("Lamp");
    world.StepSeconds(0.6);
    EXPECT_TRUE(Reached("ClosetGridPutDown"));
    EXPECT_TRUE(Reached("TransparentGridPutDown"));
    EXPECT_FALSE(Inventory().HasItem(second));
    EXPECT_NE(Find("GardenX"), nullptr);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(GlassGridTest, TheLampTakesTheClosetGridFirst) { LayBothGrids(true); }
TEST_F(GlassGridTest, TheLampTakesTheTransparentGridFirst) { LayBothGrids(false); }

TEST_F(GlassGridTest, ADamagedListReadsBadPartsAsEmptyAndIsPaddedAtTheNextDrawing) {
    Seed({"NewspaperRevealed", "ClosetOpened", "MarkerEraserPickedUp"});
    Environment().Set(Key, "1_?_1");
    Give("Marker");
    Give("Eraser");
    Enter("HomeClosetInside");
    EXPECT_EQ(State("00"), 1);
    EXPECT_EQ(State("01"), 0);
    EXPECT_EQ(State("02"), 1);
    Select("Marker");
    Use("33");
    EXPECT_EQ(Environment().Get(Key, ""), "1_0_1_0_0_0_0_0_0_0_0_0_0_0_0_1");
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(GlassGridTest, ASquareMissingFromTheGridsListIsWarnedAboutAndWritesNothing) {
    Seed({"NewspaperRevealed", "ClosetOpened", "MarkerEraserPickedUp"});
    Give("Marker");
    Give("Eraser");
    Enter("HomeClosetInside");
    // Scene data that forgot the last square in the grid's list (it still tells the grid).
    Component<Game::HomeStoryWholeGrid>("GlassSpot/GlassGame/GlassGrid").squares.pop_back();
    Select("Marker");
    Use("33");
    EXPECT_EQ(State("33"), 1);
    EXPECT_TRUE(Warned("Something went wrong! Could not find square!"));
    EXPECT_EQ(Environment().Get(Key, ""), "0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0") << "the first square is not overwritten";
}

}  // namespace
