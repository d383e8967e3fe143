/*
 * Follows the weighing row of figurines from the first one put down to the view that remains once
 * it is solved. Each test seeds checkpoints, items and stored values, enters the room, acts
 * through taps or pointer drags, and reads back positions, slots and stored strings. The seed for
 * placed figurines extends the one for found figurines, so a test can start either before or after
 * the row has come into view.
 */
#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurine.h"
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurinePosition.h"
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurineRoot.h"
#include "Engine/Core/World.h"

namespace {

constexpr const char* Row = "Weighing/WeighingRow/WeighingRow/Row/";
// The order matters: a figurine's index here gives its authored slot, 0 for slot A up to 4 for
// slot E.
const std::vector<std::string> Names = {"StoneFigurine", "WoodFigurine", "ClayFigurine", "IdolFigurine", "MaskFigurine"};

class FigurinesTest : public TempleRoomTest {
protected:
    Seed Found() {
        return {{"SOLVED_PATH_BOARD", "PICKED_UP_HAMMER", "OPENED_LEAVES", "OPENED_BELL_CAGE", "SOLVED_BOAR_TEETH",
                 "SAWED_LOG", "PICKED_UP_LOG", "CUT_TREE", "PICKED_UP_AXE", "RANG_BELLS", "SOLVED_DIRECTION_PLATES",
                 "SHOT_NEST_1", "SHOT_NEST_2", "SHOT_NEST_3", "PICKED_UP_FIGURINE_1", "PICKED_UP_FIGURINE_2",
                 "PICKED_UP_FIGURINE_3"},
                {},
                {"Figurine1", "Figurine2", "Figurine3"}};
    }
    // The items are cleared because figurines already put down are no longer owned. With nothing
    // stored, the row starts in its authored order.
    Seed Placed(std::map<std::string, std::string> stored = {}) {
        Seed seed = Found();
        seed.items.clear();
        for (const char* checkpoint : {"PLACED_FIGURINE_1", "PLACED_FIGURINE_2", "PLACED_FIGURINE_3"}) seed.reached.push_back(checkpoint);
        seed.stored = std::move(stored);
        return seed;
    }
    void PlaceOnSpot(const std::string& item) {
        SelectItem(item);
        Tap("Weighing/PlacingSpot/Spot");
        world.Step(2);
    }
    Engine::Vector3 At(const std::string& figurine) { return PositionOf(Row + figurine); }
    // Yields only the slot letter, which is the part after the underscore in a stored value: "1_B"
    // reads back here as "B".
    std::string SlotOf(const std::string& figurine) {
        return Get<Game::TempleFigurine>(Row + figurine).FigurinePosition()->Id();
    }
};

TEST_F(FigurinesTest, FigurinesArePutDownInTheirOrderOnly) {
    Enter("Figurines", Found());
    PlaceOnSpot("Figurine2");  // out of turn: refused and kept
    EXPECT_TRUE(Owns("Figurine2"));
    EXPECT_FALSE(HasReached("PLACED_FIGURINE_2"));

    for (const char* item : {"Figurine1", "Figurine2", "Figurine3"}) {
        PlaceOnSpot(item);
        EXPECT_FALSE(Owns(item)) << item;
    }
    EXPECT_TRUE(HasReached("PLACED_FIGURINE_3"));
    // The row comes into view only through the third placement, so the lookup is repeated for a
    // while instead of being made once.
    ASSERT_TRUE(StepUntil([&] { return world.FindAny(std::string(Row) + "StoneFigurine") != nullptr; }, 1));
}

TEST_F(FigurinesTest, SwappingToTheSumsSolvesTheRowAndStoresIt) {
    Enter("Figurines", Placed());
    // Dropped far from the others: back to its place, nothing stored.
    const Engine::Vector3 stone = At("StoneFigurine");
    pointer.DragWorld(stone, stone + Engine::Vector3{0, 2.5f, 0});
    EXPECT_LT(Engine::Vector3::Distance(At("StoneFigurine"), stone), 1e-4f);
    EXPECT_EQ(Stored("StoneFigurine"), "<none>");

    // Held beyond the bounds, it stops at them.
    pointer.PressAtWorld(stone);
    pointer.Hold();
    pointer.MoveToWorld({9, 9, 0});
    pointer.Hold(2);
    EXPECT_NEAR(At("StoneFigurine").x, 4.6f, 1e-3f);
    EXPECT_NEAR(At("StoneFigurine").y, 2.2f, 1e-3f);
    // Letting go over its own place leaves the order unchanged, so the swap below still starts
    // from the authored row.
    pointer.ReleaseAtWorld(stone);
    world.Step();

    // Stone onto the idol: 2 + 1 and 3 + 4 + 5, the sums of the plaque.
    const Engine::Vector3 idol = At("IdolFigurine");
    // The drop point is about 1.58 units from the idol's place (0.5 across, 1.5 up), so a swap
    // needs a drop near the target, not exactly on it.
    pointer.DragWorld(stone, idol + Engine::Vector3{0.5f, 1.5f, 0});
    EXPECT_LT(Engine::Vector3::Distance(At("StoneFigurine"), idol), 1e-4f);
    EXPECT_LT(Engine::Vector3::Distance(At("IdolFigurine"), stone), 1e-4f);
    // Each value joins the place in the row, counted from 0, to the slot letter. One swap stores
    // all five figurines, including the three that did not move.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"IdolFigurine", "0_A"}, {"WoodFigurine", "1_B"}, {"ClayFigurine", "2_C"}, {"StoneFigurine", "3_D"}, {"MaskFigurine", "4_E"}};
    for (const auto& [name, value] : expected) EXPECT_EQ(Stored(name), value) << name;
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    // The order is already right here, but the checkpoint waits for the closing animation;
    // reaching it also leads on to the next room.
    EXPECT_FALSE(HasReached("SOLVED_FIGURINES"));
    world.StepSeconds(1.1);
    EXPECT_TRUE(HasReached("SOLVED_FIGURINES"));
    EXPECT_EQ(CurrentRoomScene(), "Altar");
}

TEST_F(FigurinesTest, AStoredArrangementComesBackAndADamagedOneIsLeftAside) {
    Enter("Figurines", Placed({{"StoneFigurine", "1_B"}, {"WoodFigurine", "0_A"}, {"ClayFigurine", "2_C"},
                               {"IdolFigurine", "3_D"}, {"MaskFigurine", "4_E"}}));
    EXPECT_EQ(SlotOf("StoneFigurine"), "B");
    EXPECT_NEAR(At("WoodFigurine").x, -4.0f, 1e-4f);
    const auto& row = Get<Game::TempleFigurineRoot>("Weighing/WeighingRow/WeighingRow").figurines;
    // The root's own list has to follow the stored order too, not just the positions: the wood
    // figurine, stored as "0_A", comes first.
    EXPECT_EQ(row.front()->GetGameObject().Name(), "WoodFigurine");

    // Two figurines on one place of the row, and a slot that does not exist.
    for (const auto& damaged : {std::map<std::string, std::string>{{"StoneFigurine", "0_A"}, {"WoodFigurine", "0_B"},
                                                                    {"ClayFigurine", "2_C"}, {"IdolFigurine", "3_D"},
                                                                    {"MaskFigurine", "4_E"}},
                                std::map<std::string, std::string>{{"StoneFigurine", "1_Q"}}}) {
        // Without clearing the log, the warning from the first damaged set would also satisfy the
        // check for the second.
        world.Log().Clear();
        Enter("Figurines", Placed(damaged));
        EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "it starts from its authored state"));
        for (size_t i = 0; i < Names.size(); ++i) {
            // The whole row falls back, not just the bad entry: index 3 gives 'D', so the idol
            // must be in slot D in both cases.
            EXPECT_EQ(SlotOf(Names[i]), std::string(1, static_cast<char>('A' + i))) << Names[i];
        }
    }
}

TEST_F(FigurinesTest, TheSolvedViewStandsWhereTheRowWasLeft) {
    Seed seed = Placed({{"IdolFigurine", "0_A"}, {"WoodFigurine", "1_B"}, {"ClayFigurine", "2_C"},
                        {"StoneFigurine", "3_D"}, {"MaskFigurine", "4_E"}});
    seed.reached.push_back("SOLVED_FIGURINES");
    Enter("Figurines", seed);
    const std::string view = "Weighing/SolvedRow/SolvedRow/";
    // The solved view has its own objects but reads the same stored values: "0_A" stands at x -4
    // and "3_D" at x 2, three places of 2 units further on.
    EXPECT_NEAR(PositionOf(view + "IdolFigurine").x, -4.0f, 1e-4f);
    EXPECT_NEAR(PositionOf(view + "StoneFigurine").x, 2.0f, 1e-4f);
    EXPECT_EQ(world.FindAny(std::string(Row) + "StoneFigurine"), nullptr) << "the row itself is gone";
}

}  // namespace
