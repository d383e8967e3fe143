/*
 * Tests the shelf where heads and holders trade places when one is dragged onto another, and where
 * the goblet and the tabla are put down on holders. Pieces keep their places as stored texts that
 * begin with x and y, and a later visit puts them back from these. A placed item leaves both a
 * checkpoint and a text under its holder's name, because it travels with that holder. The shelf is
 * solved when heads, holders and items are all right at once, whichever move comes last. Heads
 * stand in a row at y 1.8 and holders at y -1.
 */
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

const std::vector<std::string> ShelfOpen{"SOLVED_ELEMENTS", "SOLVED_SLIDING_TILES", "PICKED_UP_GOBLET", "PICKED_UP_TABLA"};

class PharaohShelfTest : public DesertRoomTest {
protected:
    // Both items are in the bag on every visit, also when the seeded progress says that one of
    // them was already placed.
    void EnterShelf(std::map<std::string, std::string> environment = {}, std::vector<std::string> reached = ShelfOpen) {
        Enter("PharaohShelf", {std::move(reached), std::move(environment), {"Goblet", "Tabla"}});
    }
    Engine::Vector3 Where(const std::string& piece) { return Object(piece).GetTransform().Position(); }
    void Place(const std::string& item, const std::string& holder) {
        SelectItem(item);
        Tap(holder);
    }
};

TEST_F(PharaohShelfTest, HeadsAndHoldersOnTheirSignsSolveTheShelfAndLeadToTheGallery) {
    EnterShelf();
    // The scene starts with Star, Sun and Moon at x -2.4, 0 and 2.4, so this swap sends Sun to the
    // left and Star to the middle.
    Drag("Pharaoh Head Sun", "Pharaoh Head Star");
    EXPECT_NEAR(Where("Pharaoh Head Sun").x, -2.4f, 0.01f);
    EXPECT_NEAR(Where("Pharaoh Head Star").x, 0.0f, 0.01f);
    EXPECT_EQ(Stored("Pharaoh Head Sun"), "-2.4_1.8_1");
    EXPECT_EQ(Stored("Pharaoh Head Star"), "0_1.8_1");
    EXPECT_EQ(Stored("Pharaoh Head Moon"), "2.4_1.8_1") << "every head is written with each swap";
    // Star and Moon trade places, which leaves Sun, Moon, Star from left to right.
    Drag("Pharaoh Head Star", "Pharaoh Head Moon");

    Place("Goblet", "Pharaoh Holder Left");
    EXPECT_TRUE(Reached("GobletPlaceDown"));
    EXPECT_FALSE(Owns("Goblet"));
    // The checkpoint tells that the goblet was placed; this text tells on which holder.
    EXPECT_EQ(Stored("Pharaon Place Down Pharaoh Holder Left"), "GobletPlaceDown");
    EXPECT_NE(Find("Pharaoh Holder Left/GobletShown"), nullptr);
    Place("Tabla", "Pharaoh Holder Right");
    EXPECT_TRUE(Reached("TablaPlaceDown"));
    EXPECT_FALSE(Reached("SOLVED_PHARAOHS"));

    // The goblet moves along with its holder, and this swap is the last thing the solution lacked.
    Drag("Pharaoh Holder Cat", "Pharaoh Holder Left");
    EXPECT_TRUE(Reached("SOLVED_PHARAOHS"));
    EXPECT_TRUE(Arrives("Gallery"));
    EXPECT_NE(Find("ToMummyRoom"), nullptr);
    ExpectNoWarnings();
}

TEST_F(PharaohShelfTest, ADropAwayFromEveryHeadGoesBackAndSavesNothing) {
    EnterShelf();
    const auto start = Where("Pharaoh Head Sun");
    // The drawing order is compared too, so that a head lifted for the drag does not stay in front
    // afterwards.
    const int order = Get<Engine::SpriteRenderer>("Pharaoh Head Sun")->SortingOrder();
    // A point 2.2 below the row of heads and only 0.6 above the holders' row: a holder close by is
    // no target for a head.
    Drag("Pharaoh Head Sun", Engine::Vector3{0, -0.4f, 0});
    EXPECT_EQ(Where("Pharaoh Head Sun"), start);
    EXPECT_EQ(Get<Engine::SpriteRenderer>("Pharaoh Head Sun")->SortingOrder(), order);
    EXPECT_FALSE(Stored("Pharaoh Head Sun"));

    Drag("Pharaoh Holder Left", "Pharaoh Holder Cat");  // an empty holder stays
    EXPECT_NEAR(Where("Pharaoh Holder Left").x, -2.4f, 0.01f);
}

TEST_F(PharaohShelfTest, ADragStaysInsideTheShelfHoweverFarThePointerGoes) {
    EnterShelf();
    pointer.PressAtWorld(Where("Pharaoh Head Moon"));
    Step();
    pointer.MoveToWorld({8.5f, 4.8f, 0});
    Step(2);
    // Each axis is held at its own limit: 8.5 becomes 4 and 4.8 becomes 3.
    EXPECT_FLOAT_EQ(Where("Pharaoh Head Moon").x, 4.0f);
    EXPECT_FLOAT_EQ(Where("Pharaoh Head Moon").y, 3.0f);
    pointer.ReleaseAtWorld({8.5f, 4.8f, 0});
    Step();
    EXPECT_NEAR(Where("Pharaoh Head Moon").x, 2.4f, 0.01f) << "no head is near the corner: it goes back";
}

TEST_F(PharaohShelfTest, ReEnteringRestoresThePiecesAndPlacedItemsAndIgnoresUnreadablePlaces) {
    // Only the Moon's text is unreadable. It alone is passed over, while the other pieces and the
    // goblet are restored from theirs.
    EnterShelf({{"Pharaoh Head Sun", "-2.4_1.8_0"},
                {"Pharaoh Head Star", "0_1.8_0"},
                {"Pharaoh Head Moon", "two_1.8_0"},
                {"Pharaoh Holder Left", "0_-1_0"},
                {"Pharaoh Holder Cat", "-2.4_-1_0"},
                {"Pharaon Place Down Pharaoh Holder Left", "GobletPlaceDown"}},
               {"SOLVED_ELEMENTS", "SOLVED_SLIDING_TILES", "PICKED_UP_GOBLET", "PICKED_UP_TABLA", "GobletPlaceDown"});
    EXPECT_NEAR(Where("Pharaoh Head Sun").x, -2.4f, 0.01f);
    EXPECT_NEAR(Where("Pharaoh Head Moon").x, 2.4f, 0.01f) << "the authored place";
    EXPECT_TRUE(Warned("two_1.8_0"));
    EXPECT_NEAR(Where("Pharaoh Holder Left").x, 0.0f, 0.01f);
    EXPECT_NE(Find("Pharaoh Holder Left/GobletShown"), nullptr);

    // The placed holder can be dragged; the goblet can no longer be put on the other one.
    Drag("Pharaoh Holder Left", "Pharaoh Holder Right");
    EXPECT_NEAR(Where("Pharaoh Holder Left").x, 2.4f, 0.01f);
    SelectItem("Tabla");
    Tap("Pharaoh Holder Left");
    // An occupied holder refuses a second item, and the tabla stays selected, so the next tap
    // needs no new selection.
    EXPECT_FALSE(Reached("TablaPlaceDown"));
    Tap("Pharaoh Holder Right");
    EXPECT_TRUE(Reached("TablaPlaceDown"));
    EXPECT_NE(Find("Pharaoh Holder Right/TablaShown"), nullptr);
}

// A place that is no point of the room (not a number, beyond a float, far outside the shelf) is
// ignored with a warning: the piece stays where the scene has it, and the shelf still solves.
TEST_F(PharaohShelfTest, APlaceOutsideTheRoomKeepsThePieceOnTheShelf) {
    // Each text fails in its own way: 1e39 is above the largest float of about 3.4e38, while
    // 100000 is a fine number but no place on the shelf. The Cat's -2.4 would be valid, yet inf in
    // y rejects the whole text.
    EnterShelf({{"Pharaoh Head Sun", "nan_1.8_0"},
                {"Pharaoh Head Star", "1e39_1.8_0"},
                {"Pharaoh Head Moon", "100000_100000_0"},
                {"Pharaoh Holder Cat", "-2.4_inf_0"}});
    for (const char* stored : {"nan_1.8_0", "1e39_1.8_0", "100000_100000_0", "-2.4_inf_0"}) EXPECT_TRUE(Warned(stored)) << stored;
    EXPECT_NEAR(Where("Pharaoh Head Sun").x, 0.0f, 0.01f);
    EXPECT_NEAR(Where("Pharaoh Head Star").x, -2.4f, 0.01f);
    EXPECT_NEAR(Where("Pharaoh Head Moon").x, 2.4f, 0.01f);
    EXPECT_NEAR(Where("Pharaoh Head Moon").y, 1.8f, 0.01f);
    // From here the moves are those of an untouched shelf, so solving it shows that nothing of the
    // bad texts was kept.
    Drag("Pharaoh Head Sun", "Pharaoh Head Star");
    Drag("Pharaoh Head Star", "Pharaoh Head Moon");
    Place("Goblet", "Pharaoh Holder Left");
    Place("Tabla", "Pharaoh Holder Right");
    Drag("Pharaoh Holder Cat", "Pharaoh Holder Left");
    EXPECT_TRUE(Reached("SOLVED_PHARAOHS"));
}

}  // namespace
