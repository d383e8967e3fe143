/*
 * Plays the shipped rooms through the real interface: one test opens the hallway chest with a key
 * held from earlier progress, the other sweeps every available room for taps that leak past the
 * open sounds panel. For the sweep, ShippedRoomScenes lists the rooms, and each is entered at two
 * screen sizes, its panel opened through the settings menu and a grid of screen points raycast. A
 * point passes when its taker belongs to the same hierarchy as the click barrier.
 */
#include "tests/Support/ShippedRoomTestSupport.h"

#include "Engine/Input/InputSystem.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Menus/SoundsPanelBehaviour.h"
#include "Framework/Navigation/ClickBarrier.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Every room scene of every story's rooms data whose engine scene is in the scene table: the
// stories' rooms are covered as their scenes land.
std::vector<std::pair<std::string, std::string>> ShippedRoomScenes() {
    // Each pair holds the story and the room scene's own name, which is what EnterRoom takes; the
    // engine scene's name serves only for the lookup in the scene table. The table belongs to the
    // current world, so call this from inside a test.
    std::vector<std::pair<std::string, std::string>> scenes;
    for (const auto& [chapter, stories] : Game::RoomService::Instance().Rooms()) {
        for (const auto& [story, room] : stories) {
            if (!room) continue;
            for (const auto& scene : room->Scenes) {
                if (scene && Engine::World::Current().Scenes().PathOf(scene->SceneName())) {
                    scenes.emplace_back(story, scene->Name());
                }
            }
        }
    }
    return scenes;
}

class ShippedRoomsTest : public ShippedRoomTest {
protected:
    // The objects that belong to the room template's instance: its interface and blockers.
    static bool InRoomTemplate(const Engine::GameObject& object, const Engine::GameObject& templateRoot) {
        // The walk starts at the object itself, so the template root counts as part of its own
        // instance.
        for (const Engine::Transform* at = &object.GetTransform(); at; at = at->Parent()) {
            if (&at->GetGameObject() == &templateRoot) return true;
        }
        return false;
    }

    // With the panel open, every screen point outside it is taken by the template's interface or
    // its click barrier, never by the room's own objects.
    void ExpectBarrierAroundOpenSoundsPanel() {
        auto* barrier = Engine::World::Current().FindObjectOfType<Game::ClickBarrier>();
        ASSERT_NE(barrier, nullptr) << "every room scene has the room template's click barrier";
        Engine::GameObject* panel = world.FindAny("Hud/SoundsPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(barrier->soundsPanel.Get(), panel) << "the barrier watches the interface's sounds panel";
        // The barrier's topmost ancestor stands for the whole template instance, so the interface
        // has to share that root with the barrier to be accepted below.
        const Engine::GameObject& templateRoot = barrier->GetGameObject().GetTransform().Root().GetGameObject();
        // Checked before the panel opens: a barrier that was already on would block the room all
        // the time, and the sweep below could not tell.
        EXPECT_FALSE(barrier->GetComponent<Engine::BoxCollider2D>()->Enabled());

        // A failed ASSERT leaves only the function it stands in; the wrapper stops this one too,
        // so no points are judged with the panel closed.
        ASSERT_NO_FATAL_FAILURE(OpenSoundsPanel());
        Step();
        const Engine::Rect panelRect = panel->GetComponent<Engine::RectTransform>()->ScreenRect();
        const float width = static_cast<float>(Engine::Screen::Width());
        const float height = static_cast<float>(Engine::Screen::Height());
        constexpr int Columns = 24, Rows = 14;
        for (int column = 0; column < Columns; ++column) {
            for (int row = 0; row < Rows; ++row) {
                // Points lie at the centres of 24 by 14 equal cells, never on the screen's edge.
                // At 1920x1080 the first is (40, 38.6) and the columns are 80 pixels apart.
                const Engine::Vector2 point{(column + 0.5f) * width / Columns, (row + 0.5f) * height / Rows};
                if (panelRect.Contains(point)) continue;
                Engine::GameObject* taker = Engine::InputSystem::Current().Raycast(point);
                // Fatal, because the next check dereferences the taker; a wrong taker is not
                // fatal, so one run reports every leaking point of the room.
                ASSERT_NE(taker, nullptr) << "the barrier covers the screen at " << point.x << ", " << point.y;
                EXPECT_TRUE(InRoomTemplate(*taker, templateRoot))
                    << taker->Name() << " of the room takes a tap at " << point.x << ", " << point.y;
            }
        }
    }

    // Opens the sounds panel through the settings menu, as a player does.
    void OpenSoundsPanel() {
        TapUi("Hud/SettingsMenu/SettingsButton");
        StepSeconds(0.5);
        TapUi("Hud/SettingsMenu/SoundsItem");
        Step();
        ASSERT_NE(Find("Hud/SoundsPanel"), nullptr) << "the sounds panel is shown";
    }
};

TEST_F(ShippedRoomsTest, TheHallwayChestOpensWithTheKeyPickedUpEarlier) {
    ASSERT_NO_FATAL_FAILURE(EnterRoom("HomeStory", "HallwayChest", RoomProgress().Reached({"PICKED_UP_CHEST_KEY"}).Holding({"ChestKey"})));
    EXPECT_EQ(CurrentRoomSceneName(), "HallwayChest");
    ASSERT_NE(Find("Hud/InventoryBar/Content/ItemContainer/PictureHolder/ChestKey"), nullptr) << "the key from the save file";
    EXPECT_EQ(Find("Chest/ChestLocked"), nullptr);

    // The key has to be selected in the inventory first; the tap on the lock then uses the
    // selected item.
    TapUi("Hud/InventoryBar/Content/ItemContainer");
    ASSERT_TRUE(Controller().InventoryService()->SelectedItem().has_value());
    Tap("Chest/ChestClosed/Lock");
    ASSERT_TRUE(StepUntil([] { return Reached("OPENED_CHEST"); }));
    Step();
    // Opening the chest uses the key up, so it must be gone from the inventory.
    EXPECT_FALSE(HasItem("ChestKey"));
    EXPECT_NE(Find("Chest/ChestOpen/PhotoAlbum"), nullptr);
    ExpectNoWarnings();
}

TEST_F(ShippedRoomsTest, WithTheSoundsPanelOpenATapOutsideItReachesNothingInTheRoom) {
    const auto scenes = ShippedRoomScenes();
    // Without this an empty list would let the loops below pass without checking a room.
    ASSERT_FALSE(scenes.empty());
    const std::vector<std::pair<int, int>> screens = {{1920, 1080}, {1024, 768}};
    for (const auto& [story, roomScene] : scenes) {
        for (const auto& [screenWidth, screenHeight] : screens) {
            SCOPED_TRACE(story + "/" + roomScene + " at " + std::to_string(screenWidth) + "x" + std::to_string(screenHeight));
            // Set before the room is entered, so that the room is loaded at this size. The two
            // sizes differ in shape, 16:9 and 4:3, which moves the panel's edges relative to the
            // room.
            SetScreenSize(screenWidth, screenHeight);
            ASSERT_NO_FATAL_FAILURE(EnterRoom(story, roomScene));
            ASSERT_NO_FATAL_FAILURE(ExpectBarrierAroundOpenSoundsPanel());
            ExpectNoWarnings();
        }
    }
}

}  // namespace
