// The chevrons at the inventory bar's edges, in a shipped room, through the pointer: shown while
// an owned item lies beyond the bar's visible cells on their side, and a tap on one scrolls that
// item into view.

#include "tests/Support/ShippedRoomTestSupport.h"

#include "Framework/Hud/Inventory/InventoryScrollViewBehaviour.h"
#include "Framework/Hud/Inventory/ItemBehaviour.h"

#include <string>
#include <vector>

namespace {

constexpr const char* Bar = "Hud/InventoryBar";
constexpr const char* MoreAbove = "Hud/InventoryBar/MoreAbove";
constexpr const char* MoreBelow = "Hud/InventoryBar/MoreBelow";

// Seven items of the story: the bar shows five cells, so the last two lie below at first.
const std::vector<std::string> SevenItems = {"Matches", "Potion", "Marker", "Eraser", "Frog", "Shovel", "ChestKey"};

class InventoryScrollCuesTest : public ShippedRoomTest {
protected:
    void Enter(const std::vector<std::string>& items) {
        ASSERT_NO_FATAL_FAILURE(EnterRoom("HomeStory", "HallwayChest", RoomProgress().Holding(items)));
        Step();
    }

    Engine::RectTransform& CellRect(int position) {
        Game::ItemBehaviour* cell = Get<Game::InventoryScrollViewBehaviour>(Bar)->ContainerAt(position);
        EXPECT_NE(cell, nullptr) << "no cell " << position;
        return *cell->GetComponent<Engine::RectTransform>();
    }

    // Whether the cell of a position lies wholly within the bar's visible part.
    bool InView(int position) {
        const Engine::Rect view = Get<Engine::RectTransform>(Bar)->ScreenRect();
        const Engine::Rect cell = CellRect(position).ScreenRect();
        constexpr float Tolerance = 1;
        return cell.YMin() >= view.YMin() - Tolerance && cell.YMax() <= view.YMax() + Tolerance;
    }

    std::vector<int> ShownPositions() {
        std::vector<int> shown;
        for (int position = 0; position < static_cast<int>(SevenItems.size()); ++position) {
            if (InView(position)) shown.push_back(position);
        }
        return shown;
    }

    bool Shown(const char* cue) const { return Find(cue) != nullptr; }
};

TEST_F(InventoryScrollCuesTest, TheCuesShowItemsOutOfViewAndTapsOnThemScrollEachIntoView) {
    ASSERT_NO_FATAL_FAILURE(Enter(SevenItems));
    EXPECT_EQ(ShownPositions(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(Shown(MoreBelow)) << "two items lie below the visible cells";
    EXPECT_FALSE(Shown(MoreAbove));

    TapUi(MoreBelow);
    Step();
    EXPECT_EQ(ShownPositions(), (std::vector<int>{1, 2, 3, 4, 5})) << "the nearest item below comes into view";
    EXPECT_TRUE(Shown(MoreAbove)) << "the first item is now above";
    EXPECT_TRUE(Shown(MoreBelow)) << "one item is still below";

    TapUi(MoreBelow);
    Step();
    EXPECT_EQ(ShownPositions(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_FALSE(Shown(MoreBelow)) << "nothing owned lies below the last item";

    // The item brought into view is the player's to take up.
    ASSERT_TRUE(pointer.TapUi(CellRect(6).GetGameObject()));
    ASSERT_TRUE(Controller().InventoryService()->SelectedItem().has_value());
    EXPECT_EQ(Controller().InventoryService()->SelectedItem()->ItemDefinition->Name, "ChestKey");

    TapUi(MoreAbove);
    TapUi(MoreAbove);
    Step();
    EXPECT_EQ(ShownPositions(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(Shown(MoreAbove));
    EXPECT_TRUE(Shown(MoreBelow));
    ExpectNoWarnings();
}

TEST_F(InventoryScrollCuesTest, DraggingTheBarShowsTheCueOnTheSideItemsWentTo) {
    ASSERT_NO_FATAL_FAILURE(Enter(SevenItems));
    const Engine::Rect view = Get<Engine::RectTransform>(Bar)->ScreenRect();
    const Engine::Vector2 from{view.Center().x, view.YMin() + view.height * 0.3f};
    // Up by more than the two hidden cells: the bar stops at its last cell.
    pointer.PressAt(from);
    Step();
    for (int step = 1; step <= 6; ++step) {
        pointer.MoveTo({from.x, from.y + view.height * 0.1f * static_cast<float>(step)});
        Step();
    }
    pointer.ReleaseAt({from.x, from.y + view.height * 0.6f});
    Step(2);
    EXPECT_EQ(ShownPositions(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(Shown(MoreAbove));
    EXPECT_FALSE(Shown(MoreBelow));
    ExpectNoWarnings();
}

// Cells beyond the visible ones that hold nothing (the bar keeps a spare one, and a used item
// leaves a gap) are no reason to scroll.
TEST_F(InventoryScrollCuesTest, NoCueWhileEveryOwnedItemIsInView) {
    const std::vector<std::vector<std::string>> cases = {{}, {"Matches"}, {"Matches", "Potion", "Marker", "Eraser", "Frog"}};
    for (const auto& items : cases) {
        SCOPED_TRACE(std::to_string(items.size()) + " items");
        ASSERT_NO_FATAL_FAILURE(Enter(items));
        EXPECT_FALSE(Shown(MoreBelow));
        EXPECT_FALSE(Shown(MoreAbove));
    }
    ExpectNoWarnings();
}

}  // namespace
