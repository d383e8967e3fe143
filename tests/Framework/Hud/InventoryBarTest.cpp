/*
 * Checks the inventory bar from the save file to what the player sees. A test writes the owned
 * items first and enters the room afterwards, because the bar fills its cells from the saved
 * inventory. It then taps cells or changes the inventory through its service, and reads the result
 * back from the item in a cell, the picture under it, the cell's frame and the label. Changes made
 * through the service are followed by a world step before the bar is read, while the result of a
 * tap is read at once.
 */
#include "tests/Framework/Hud/HudTestSupport.h"

#include "Engine/Core/AssetCache.h"
#include "Engine/Platform/Files.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Framework/Hud/Inventory/InventoryScrollViewBehaviour.h"
#include "Framework/Hud/Inventory/ItemBehaviour.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"

namespace {

class InventoryBarTest : public HudTest {
protected:
    // Owned items as an earlier run left them in the save file.
    void SaveInventory(const std::string& ownedJson) const {
        // Takes only the JSON array and wraps it, so "[]" is stored as {"owned": []}. It has to
        // run before the room is entered.
        Engine::Files::WriteAtomic(world.PersistentPath() / Chapter / Story / "inventory.json",
                                   R"({"owned": )" + ownedJson + "}");
    }
    Game::InventoryScrollViewBehaviour& Bar() const { return Get<Game::InventoryScrollViewBehaviour>("Hud/InventoryBar"); }
    Game::ItemBehaviour& Cell(int position) const {
        Game::ItemBehaviour* cell = Bar().ContainerAt(position);
        EXPECT_NE(cell, nullptr) << position;
        return *cell;
    }
    std::string Shown(int position) const {
        const auto& item = Cell(position).Item();
        return item ? item->ID() : "";
    }
    // The name of the picture under a cell's holder ("" for none).
    std::string PictureOf(int position) const {
        // Relies on the holder being the cell's first child. Objects on their way out are skipped,
        // because a destroyed picture can still hang under the holder and would be reported as
        // shown.
        Engine::Transform& holder = Cell(position).GetTransform().GetChild(0);
        for (size_t i = 0; i < holder.ChildCount(); ++i) {
            Engine::GameObject& picture = holder.GetChild(i).GetGameObject();
            if (!picture.IsDestroying()) return picture.Name();
        }
        return "";
    }
    bool Marked(int position) const {
        // Compares with the sprite that the asset cache gives for the same path, so it tests which
        // frame is set and not how it looks.
        const auto frame = Cell(position).GetComponent<Engine::Image>()->GetSprite();
        return frame == Engine::AssetCache::Instance().Load<Engine::Sprite>("UI/Hud/inventory_cell_selected");
    }
    bool LabelShown() const { return Object("Hud/ItemLabelPanel").ActiveSelf(); }
    std::string Label() const { return TextOf("Hud/ItemLabelPanel/ItemLabel"); }
    static Game::InventoryService& Inventory() { return *Controller().InventoryService(); }
    static const Game::ItemDefinition* Item(const std::string& name) {
        return Controller().ItemDefinitionService()->Find(name);
    }
    // The item must be owned at the time of the call, since the result is dereferenced unchecked.
    static std::optional<Game::OwnedItem> Owned(const std::string& name) { return *Inventory().FindOwned(name); }
};

TEST_F(InventoryBarTest, StartSizesTheCellsFromTheReferenceResolutionAndShowsTheOwnedItemsAndSelection) {
    // Saved out of order and with a gap at 1, so the cells must follow the stored positions and
    // not the order of the list.
    SaveInventory(R"([{"name": "Lamp", "position": 2, "content": ""}, {"name": "Key", "position": 0, "content": ""}])");
    world.LoadScene("TestHudHall");
    // Selected between the load and the first step, so the bar meets the selection when it starts
    // and not as a later change.
    Inventory().SetSelectedItem(Owned("Lamp"));
    world.Step(2);

    // 1920 x 1080 with 0.1 and 0.8 of it for 5 visible cells 10 apart: min(192, (864 - 40) / 5) = 164.
    EXPECT_EQ(Bar().SquareSize(), 164);
    // The cell size is 824 / 5 = 164.8 cut to 164. Five cells and four gaps give 5 * 164 + 40 =
    // 860, and the content has six cells and five gaps.
    EXPECT_EQ(Get<Engine::RectTransform>("Hud/InventoryBar").Size(), (Engine::Vector2{164, 860}));
    EXPECT_EQ(Get<Engine::RectTransform>("Hud/InventoryBar/Content").Size(), (Engine::Vector2{164, 6 * 164 + 50}));
    ASSERT_EQ(Bar().ContainerTotal(), 6u);
    EXPECT_EQ(Engine::RectTransform::Require(Cell(2).GetGameObject()).Size(), (Engine::Vector2{164, 164}));
    // Cell 2 lies two cells and two gaps down, 2 * (164 + 10) = 348, negative because y grows
    // upwards.
    EXPECT_EQ(Engine::RectTransform::Require(Cell(2).GetGameObject()).AnchoredPosition(), (Engine::Vector2{0, -348}));

    EXPECT_EQ(Shown(0), "Key");
    EXPECT_EQ(PictureOf(0), "KeyPicture");
    EXPECT_EQ(Shown(1), "");
    EXPECT_EQ(Shown(2), "Lamp");
    EXPECT_EQ(PictureOf(2), "LampPicture");
    EXPECT_TRUE(Marked(2));
    EXPECT_FALSE(Marked(0));
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(Label(), "Lamp");
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Error), 0u) << "the room interface template loads whole";
}

TEST_F(InventoryBarTest, BarGrowsForAnyPositionAndAnUnusablePositionFromAnEditedSaveTakesTheLowestFreeCell) {
    SaveInventory(R"([{"name": "Key", "position": 0, "content": ""}, {"name": "Coin", "position": 8, "content": ""},
                     {"name": "Lamp", "position": 5000, "content": ""}])");
    EnterScene("TestHudHall");

    // Position 8 needs cells 0 to 8, hence nine. Position 5000 must not make the bar grow to fit
    // it.
    EXPECT_EQ(Bar().ContainerTotal(), 9u);
    EXPECT_EQ(Bar().ContainerCount(), 9);
    EXPECT_EQ(Get<Engine::RectTransform>("Hud/InventoryBar/Content").Height(), 9 * 164 + 8 * 10);
    EXPECT_EQ(Shown(8), "Coin");
    EXPECT_EQ(PictureOf(8), "") << "an item whose picture template is missing shows an empty cell";
    // Left where it was stored, the lamp would have no cell and could never be used.
    EXPECT_EQ(Shown(1), "Lamp");
    EXPECT_TRUE(Warned("it is placed at position 1"));

    Inventory().SetSelectedItem(Owned("Lamp"));
    // Removing an item empties its cell only: the bar keeps its nine cells and the Key stays where
    // it was.
    Inventory().RemoveItem(Item("Lamp"));
    world.Step();
    EXPECT_EQ(Shown(1), "");
    EXPECT_EQ(Bar().ContainerTotal(), 9u);
    EXPECT_EQ(Shown(0), "Key");
}

// Replacing one with the other in the bar would hide the first for good: the later moves to the
// lowest free cell instead, with a warning.
TEST_F(InventoryBarTest, TwoItemsSavedAtOnePositionBothShowTheLaterMovedWithAWarning) {
    SaveInventory(R"([{"name": "Key", "position": 1, "content": ""}, {"name": "Lamp", "position": 1, "content": ""}])");
    EnterScene("TestHudHall");
    // "Later" means later in the saved list, not further down the bar: the Key comes first and
    // keeps cell 1, and the Lamp goes to cell 0, the lowest free one.
    EXPECT_EQ(Shown(1), "Key");
    EXPECT_EQ(Shown(0), "Lamp");
    EXPECT_EQ(PictureOf(0), "LampPicture");
    EXPECT_TRUE(Warned("it is placed at position 0"));
    EXPECT_FALSE(Warned("Replaced an existing item at position 1"));
}

TEST_F(InventoryBarTest, TapsSelectAndDeselectAndTheLabelFollowsTheLanguage) {
    SaveInventory(R"([{"name": "Key", "position": 0, "content": ""}])");
    EnterScene("TestHudHall");
    // Owning an item is not enough to show the label; nothing is selected yet.
    EXPECT_FALSE(LabelShown());

    TapUi(Cell(0).GetGameObject());
    ASSERT_TRUE(Inventory().SelectedItem().has_value());
    EXPECT_EQ(Inventory().SelectedItem()->ID(), "Key");
    EXPECT_TRUE(Marked(0));
    EXPECT_EQ(Label(), "Key");

    TapUi(Cell(0).GetGameObject());  // the selected item again stays selected
    EXPECT_TRUE(Marked(0));
    EXPECT_EQ(Inventory().SelectedItem()->ID(), "Key");

    // No tap or step follows, so the visible label must react to the language change itself.
    Game::PlayerPrefsService::Instance().SetLanguage("romanian");
    EXPECT_EQ(Label(), "Cheie");

    TapUi(Cell(1).GetGameObject());  // an empty cell clears the selection
    EXPECT_FALSE(Inventory().SelectedItem().has_value());
    EXPECT_FALSE(Marked(0));
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(Label(), "");
    // With nothing selected, a language change must not bring the label back.
    Game::PlayerPrefsService::Instance().SetLanguage("french");
    EXPECT_FALSE(LabelShown());
}

TEST_F(InventoryBarTest, BarFollowsAddsSelectionsByOtherCodeAndRemovals) {
    SaveInventory(R"([{"name": "Key", "position": 0, "content": ""}])");
    EnterScene("TestHudHall");
    TapUi(Cell(0).GetGameObject());

    Inventory().AddItem(Item("Lamp"));
    world.Step();
    EXPECT_EQ(Shown(1), "Lamp");
    EXPECT_EQ(PictureOf(1), "LampPicture");
    // Adding an item neither selects it nor touches the label.
    EXPECT_EQ(Label(), "Key");

    // A selection made by other code moves the mark but leaves the label.
    Inventory().SetSelectedItem(Owned("Lamp"));
    world.Step();
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(0));
    EXPECT_EQ(Label(), "Key");

    // The Key is selected again first, so the item removed is not the selected one. The label can
    // then only have been hidden by the removal, while the mark stays on cell 0.
    Inventory().SetSelectedItem(Owned("Key"));
    Inventory().RemoveItem(Item("Lamp"));
    world.Step();
    EXPECT_EQ(Shown(1), "");
    EXPECT_EQ(PictureOf(1), "");
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(LabelShown()) << "a removal hides the label, whatever stays selected";
}

}  // namespace
