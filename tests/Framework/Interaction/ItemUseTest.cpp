/*
 * Taps, presses and drags objects in a headless room to check what spends an inventory item and
 * how a loose item follows the pointer. The item tests enter the Hall, put items into the
 * inventory, step the world so the new components start, then select an item and tap its target.
 * They read the outcome from player progress, the inventory, its save file, the warning log and
 * the story panel. The drag tests need neither the inventory nor a room: they compare the token's
 * position with values worked out from bounds, grip and snap points, and count its release events.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Framework/Hud/StoryTexts/PopUpStory.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/DroppedItemBehaviour.h"
#include "Framework/Interaction/ItemPlacedBehaviour.h"
#include "Framework/Interaction/UseItemReachCheckpointBehaviour.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "RoomTestSupport.h"

namespace {

// Holds the shortcuts for the item tests. The services are fetched from the controller on each
// call and dereferenced unchecked, so a story has to be entered first, which SetUp does.
class ItemUseTest : public RoomTest {
protected:
    // The base SetUp writes the story files that EnterRoom relies on, so it has to run first. The
    // story panel is built here because PanelObject() dereferences its lookup, and RemarkShown()
    // would otherwise have nothing to read.
    void SetUp() override {
        RoomTest::SetUp();
        EnterRoom("Hall");
        StoryPanel();
    }

    static Game::InventoryService& Inventory() { return *Controller().InventoryService(); }
    static Game::PlayerProgressService& Progress() { return *Controller().PlayerProgressService(); }
    static const Game::ItemDefinition* Item(const std::string& name) {
        return Controller().ItemDefinitionService()->Find(name);
    }
    static void Own(const std::string& name) { Inventory().AddItem(Item(name)); }
    // Dereferences the result of FindOwned, so call Own() with the same name first.
    static void Select(const std::string& name) { Inventory().SetSelectedItem(*Inventory().FindOwned(name)); }

    // Gives the text the key DOOR, one of the two keys in the language file the base fixture
    // writes.
    Game::StaticStoryText& Remark() {
        auto& remark = world.CreateObject("Remark").AddComponent<Game::StaticStoryText>();
        remark.key = "DOOR";
        return remark;
    }
    bool RemarkShown() const { return PanelObject().ActiveSelf(); }
    // RemarkShown() only reads the panel's active flag, so a panel still up from one tap would
    // satisfy the check for the next. The two seconds let it close in between.
    void WaitForThePanel() { world.StepSeconds(2); }
};

TEST_F(ItemUseTest, TheRightItemAtThePointerDownReachesTheCheckpointAndIsUsedUp) {
    auto& door = TappableObject("Door").AddComponent<Game::UseItemReachCheckpointBehaviour>();
    door.itemName = "Key";
    door.checkpointName = "KEY_TAKEN";
    door.storyText = Remark();
    Own("Key");
    Own("Candle");
    world.Step();

    Select("Key");
    // The door stands at the origin with a 1 x 1 box, so this point hits it. The button stays down
    // until after the checks, which proves that the press alone uses the item, without waiting for
    // a release.
    pointer.PressAtWorld({0, 0, 0});
    world.Step();
    EXPECT_TRUE(Progress().HasReached("KEY_TAKEN"));
    EXPECT_FALSE(Inventory().HasItem("Key"));
    EXPECT_FALSE(Inventory().SelectedItem().has_value());
    // SaveFile() gives an empty text when there is no file, so the missing Key alone would prove
    // little. Finding the Candle next shows that the inventory was really written.
    EXPECT_EQ(SaveFile("inventory.json").find("\"Key\""), std::string::npos);
    EXPECT_NE(SaveFile("inventory.json").find("\"Candle\""), std::string::npos);
    EXPECT_FALSE(RemarkShown());
    pointer.Release();
    world.Step();
}

TEST_F(ItemUseTest, AnyOtherTapIsAnsweredByTheRemarkAndKeepsTheItems) {
    struct Case {
        const char* name;
        const char* selected;  // nullptr: nothing selected
        bool alreadyReached;
    };
    // The order matters, because one inventory and one progress serve all rows. The reached
    // checkpoint is not taken back, so that row comes last, and its Key replaces the Candle
    // selected in the row before.
    const Case cases[] = {
        {"nothing selected", nullptr, false},
        {"another item", "Candle", false},
        {"checkpoint reached another way", "Key", true},
    };
    auto& door = TappableObject("Door").AddComponent<Game::UseItemReachCheckpointBehaviour>();
    door.itemName = "Key";
    door.checkpointName = "KEY_TAKEN";
    door.storyText = Remark();
    Own("Key");
    Own("Candle");
    world.Step();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reaches the checkpoint through the service and not through the door, so the Key is still
        // owned when the tap comes.
        if (c.alreadyReached) Progress().ReachCheckpoint(Controller().CheckpointService()->Find("KEY_TAKEN"));
        if (c.selected) Select(c.selected);
        ASSERT_TRUE(pointer.Tap("Door"));
        EXPECT_TRUE(RemarkShown());
        EXPECT_TRUE(Inventory().HasItem("Key"));
        EXPECT_TRUE(Inventory().HasItem("Candle"));
        EXPECT_EQ(Progress().HasReached("KEY_TAKEN"), c.alreadyReached);
        WaitForThePanel();
    }
}

TEST_F(ItemUseTest, ACheckpointTheStoryLacksKeepsTheItemWithAWarning) {
    auto& door = TappableObject("Door").AddComponent<Game::UseItemReachCheckpointBehaviour>();
    door.itemName = "Key";
    door.checkpointName = "NO_SUCH_CHECKPOINT";
    // Placed at x = 3, the chest's box spans 2.5 to 3.5 and the door's -0.5 to 0.5, so a tap can
    // only hit one of them.
    auto& chest = TappableObject("Chest", 3).AddComponent<Game::ItemPlacedBehaviour>();
    chest.itemName = "Key";
    chest.checkpointName = "NO_SUCH_CHECKPOINT";
    Own("Key");
    world.Step();

    for (const char* target : {"Door", "Chest"}) {
        SCOPED_TRACE(target);
        // Without this, the door's warning would still be in the log and would satisfy the check
        // for the chest.
        world.Log().Clear();
        Select("Key");
        ASSERT_TRUE(pointer.Tap(target));
        EXPECT_TRUE(Inventory().HasItem("Key"));
        EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "NO_SUCH_CHECKPOINT"));
    }
}

TEST_F(ItemUseTest, APlacedItemIsUsedUpOnceAndTheNextTapGetsTheConfiguredAnswer) {
    auto& object = TappableObject("Shelf");
    auto& shelf = object.AddComponent<Game::ItemPlacedBehaviour>();
    shelf.itemName = "Candle";
    shelf.checkpointName = "KEY_TAKEN";
    shelf.storyText = Remark();
    auto& sound = Sound("Thud");
    shelf.soundManager = sound;
    auto& picture = world.CreateObject("Picture");
    auto& animator = picture.AddComponent<Engine::Animator>();
    // The pop-up shares its object with the animator, so the animator's trigger history tells
    // whether the pop-up was shown.
    shelf.popUpStory = picture.AddComponent<Game::PopUpStory>();
    Own("Candle");
    world.Step();

    Select("Candle");
    ASSERT_TRUE(pointer.Tap("Shelf"));
    EXPECT_TRUE(Progress().HasReached("KEY_TAKEN"));
    EXPECT_FALSE(Inventory().HasItem("Candle"));
    EXPECT_FALSE(Inventory().SelectedItem().has_value());
    EXPECT_FALSE(IsPlaying(sound));
    EXPECT_TRUE(animator.TriggerHistory().empty());
    EXPECT_FALSE(RemarkShown());

    // The Candle is gone and nothing is selected now, so this tap gets all three configured
    // answers: sound, pop-up and remark. The successful tap before it gave none of them.
    ASSERT_TRUE(pointer.Tap("Shelf"));
    EXPECT_TRUE(IsPlaying(sound));
    EXPECT_EQ(animator.TriggerHistory(), std::vector<std::string>{Game::PopUpStory::ShowTrigger});
    EXPECT_TRUE(RemarkShown());
}

TEST_F(ItemUseTest, EachOfSeveralItemsReachesItsOwnCheckpoint) {
    auto& altar = TappableObject("Altar").AddComponent<Game::ItemsPlacedBehaviour>();
    // The two lists are paired by index: Candle has index 1 and so belongs to DOOR_OPENED. A name
    // that is not in the list has index -1.
    altar.itemNames = {"Key", "Candle"};
    altar.checkpointNames = {"KEY_TAKEN", "DOOR_OPENED"};
    altar.staticStoryText = Remark();
    Own("Key");
    Own("Candle");
    world.Step();
    EXPECT_EQ(altar.GetIndex("Candle"), 1);
    EXPECT_EQ(altar.GetIndex("Lamp"), -1);

    Select("Candle");
    ASSERT_TRUE(pointer.Tap("Altar"));
    // DOOR_OPENED lists KEY_TAKEN as required in the story file, yet it is reached first here:
    // placing an item does not wait for the required checkpoints.
    EXPECT_TRUE(Progress().HasReached("DOOR_OPENED"));
    EXPECT_FALSE(Progress().HasReached("KEY_TAKEN"));
    EXPECT_FALSE(Inventory().HasItem("Candle"));

    ASSERT_TRUE(pointer.Tap("Altar"));
    EXPECT_TRUE(RemarkShown());
    WaitForThePanel();

    Select("Key");
    ASSERT_TRUE(pointer.Tap("Altar"));
    EXPECT_TRUE(Progress().HasReached("KEY_TAKEN"));
    EXPECT_FALSE(Inventory().HasItem("Key"));
}

// Two items against one checkpoint is reported before any tap. Key has a partner at index 0, but
// the mismatch disables the whole object: the item stays and not even the remark appears.
TEST_F(ItemUseTest, ListsOfDifferentLengthsWarnAndLeaveTheTapsInert) {
    auto& altar = TappableObject("Altar").AddComponent<Game::ItemsPlacedBehaviour>();
    altar.itemNames = {"Key", "Candle"};
    altar.checkpointNames = {"KEY_TAKEN"};
    altar.staticStoryText = Remark();
    Own("Key");
    world.Step();
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "Something went wrong! There are 2 items and 1 checkpoints."));

    Select("Key");
    ASSERT_TRUE(pointer.Tap("Altar"));
    EXPECT_TRUE(Inventory().HasItem("Key"));
    EXPECT_FALSE(RemarkShown());
}

class DroppedItemTest : public RoomTest {
protected:
    // Puts the token at the origin, free to move from -2 to 2 in x and from -1 to 1 in y. The
    // subscription goes into a member so that it outlasts this call and counts releases for the
    // whole test.
    Game::DroppedItemBehaviour& Token(bool draggable = true) {
        auto& token = TappableObject("Token").AddComponent<Game::DroppedItemBehaviour>();
        token.isDraggable = draggable;
        token.xMin = -2;
        token.xMax = 2;
        token.yMin = -1;
        token.yMax = 1;
        mouseUp = token.MouseUp.Subscribe([this](void* sender, const Engine::EventArgs&) {
            ++releases;
            EXPECT_NE(sender, nullptr);
        });
        return token;
    }
    Engine::Vector3 PositionOf(const Game::DroppedItemBehaviour& token) const {
        return token.GetTransform().Position();
    }

    Engine::Subscription mouseUp;
    int releases = 0;
};

TEST_F(DroppedItemTest, ADraggedItemStaysInItsBoundsAndKeepsItsGripOffset) {
    auto& token = Token();
    world.Step();
    // Gripped at (0.2, 0.1), the token trails the pointer by that offset: (4.2, -3.0) would put it
    // at (4.0, -3.1), which the bounds cut to (2, -1).
    pointer.DragWorld({0.2f, 0.1f, 0}, {4.2f, -3.0f, 0});
    EXPECT_EQ(PositionOf(token), (Engine::Vector3{2, -1, 0}));
    EXPECT_EQ(releases, 1);

    // The second grip is 0.1 left of the token's centre at (2, -1), so a pointer at 0.9 leaves it
    // at 1.0. An offset kept from the first drag would give another place.
    pointer.DragWorld({1.9f, -1.0f, 0}, {0.9f, -0.5f, 0});
    EXPECT_EQ(PositionOf(token), (Engine::Vector3{1.0f, -0.5f, 0}));
    EXPECT_EQ(releases, 2);
}

TEST_F(DroppedItemTest, ItSitsOnASnapPointWithinReachAndTheLastOneInReachWins) {
    auto& token = Token();
    // The points differ in z as well, so the expected positions show which one was taken and that
    // its z is taken over too.
    token.SetSnapPositions({{1.0f, 0.0f, 0.5f}, {1.2f, 0.0f, 0.7f}});
    world.Step();

    pointer.PressAtWorld({0, 0, 0});
    world.Step();
    // This is 0.4 from the first point and 0.6 from the second, out of reach of both, so the token
    // simply follows the pointer.
    pointer.MoveToWorld({0.6f, 0, 0});
    world.Step();
    EXPECT_EQ(PositionOf(token), (Engine::Vector3{0.6f, 0, 0}));
    // The first point is about 0.07 away and the second about 0.25. Both are in reach, and the
    // later entry wins although the earlier one is nearer.
    pointer.MoveToWorld({0.95f, 0.05f, 0});
    world.Step();
    EXPECT_EQ(PositionOf(token), (Engine::Vector3{1.2f, 0, 0.7f}));
    pointer.MoveToWorld({1.3f, 0.1f, 0});
    world.Step();
    EXPECT_EQ(PositionOf(token), (Engine::Vector3{1.2f, 0, 0.7f}));
    pointer.Release();
    world.Step();
    EXPECT_EQ(PositionOf(token), (Engine::Vector3{1.2f, 0, 0.7f}));
    EXPECT_EQ(releases, 1);
}

// A token that cannot be dragged neither moves nor raises its release event.
TEST_F(DroppedItemTest, ANonDraggableItemIgnoresThePointer) {
    auto& token = Token(false);
    world.Step();
    pointer.DragWorld({0, 0, 0}, {1.5f, 0.5f, 0});
    EXPECT_EQ(PositionOf(token), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(releases, 0);
}

}  // namespace
