/*
 * Plays the Desert story from the hub to the pyramid's hall in one run, using only taps and drags
 * on the shipped scenes. Each room yields an item or a flag that a later step needs, so the order
 * of the steps is part of the test. Helpers act through the pointer and then let time pass,
 * waiting for an item, a scene or a control to be ready. Flags are checked along the way so that a
 * failure shows up near the step that caused it, and the log is checked for warnings at the end.
 */
#include "Chapters/Chapter9/Stories/DesertStory/CentreBoard/DesertCenterBoard.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/ScarabBehaviour.h"
#include "Engine/Physics/Collider2D.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/Inventory/InventoryService.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"
#include "tests/Playthrough/ShippedGameTest.h"

namespace {

// The Desert story from the hub to the pyramid's hall, played by the pointer alone: the earlier
// stories are solved in the chapter progress, the Desert story has no save.
class WalkToTheHallTest : public ShippedGameTest {
protected:
    static constexpr const char* Desert = "Chapter9";

    static bool Owns(const std::string& item) { return Controller().InventoryService()->HasItem(item); }

    void Tap(const std::string& path) {
        TapObject(path);
        world.StepSeconds(0.1);
    }
    // Taps a pickup and waits for the item in the bar.
    void PickUp(const std::string& path, const std::string& item) {
        // The item reaches the inventory some time after the tap, so this waits for it, then gives
        // the room another half second before the next action.
        TapObject(path);
        ASSERT_TRUE(StepUntil([&] { return Owns(item); }, 3)) << item;
        world.StepSeconds(0.5);
    }
    void SelectItem(const std::string& item) { TapInventoryItem(pointer, item); }
    void UseOn(const std::string& item, const std::string& path) {
        // The item is selected anew for each use, so repeated uses do not depend on the selection
        // lasting.
        SelectItem(item);
        Tap(path);
    }
    // Goes by an arrow or a hotspot and waits for the room scene.
    void Go(const std::string& way, const std::string& roomScene, bool arrow = true) {
        // Arrows are part of the UI and hotspots are objects in the room, so they are tapped in
        // different ways; pass false for a hotspot.
        if (arrow) {
            TapUi(way);
        } else {
            TapObject(way);
        }
        ASSERT_TRUE(Arrives(roomScene)) << way << " did not lead to " << roomScene << " but to " << ActiveScene();
    }
    // Room names are given without their prefix: Oasis stands for the scene DesertOasis.
    bool Arrives(const std::string& roomScene) { return Reaches("Desert" + roomScene); }
    void DragTo(const std::string& path, const std::string& target) {
        Engine::GameObject* from = Find(path);
        Engine::GameObject* to = Find(target);
        // Both ends are checked before use, so a wrong path fails with its name instead of a null
        // access.
        ASSERT_NE(from, nullptr) << path;
        ASSERT_NE(to, nullptr) << target;
        pointer.DragWorld(from->GetTransform().Position(), to->GetTransform().Position(), 6);
        world.StepSeconds(0.1);
    }
    // Waits until the control's collider is enabled again, which lets the same lever be tapped
    // twice in a row without losing the second tap.
    void TapUntilRest(const std::string& control) {
        Tap(control);
        auto* collider = Find(control)->GetComponent<Engine::BoxCollider2D>();
        ASSERT_TRUE(StepUntil([&] { return collider->Enabled(); }, 2)) << control;
    }
};

TEST_F(WalkToTheHallTest, FromTheHubThroughTheHelicopterAndTheGeneratorIntoThePyramid) {
    // Done before the game starts, so that the hub opens with the earlier stories already solved.
    Game::ChapterProgressService::Instance().SolveStory("Chapter7", "HomeStory");
    Game::ChapterProgressService::Instance().SolveStory("Chapter8", "CatacombsStory");
    StartGame();
    // An ASSERT inside a helper leaves only that helper. This wrapper stops the whole test too, so
    // later steps do not run from the wrong room.
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    TapObject(Desert);
    auto& camera = *Find("Main Camera")->GetComponent<Game::PictureNavigatorCameraBehaviour>();
    ASSERT_TRUE(StepUntil([&] { return camera.state() == Game::NavigatorState::ZOOMED_IN; }));
    world.StepSeconds(0.5);
    TapUi("Chapter9/CloseUp/Play");
    ASSERT_TRUE(StepUntil([] { return ActiveScene().rfind("Desert", 0) == 0; })) << ActiveScene();
    world.StepSeconds(0.6);
    // The story may open at the generator, one room left of the oasis; the walk below needs to
    // begin in the oasis.
    if (ActiveScene() == "DesertGenerator") ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Oasis"));
    ASSERT_EQ(ActiveScene(), "DesertOasis");

    // The oasis: what lies about.
    ASSERT_NO_FATAL_FAILURE(PickUp("ShovelSpot/ShovelLying/Shovel", "Shovel"));
    ASSERT_NO_FATAL_FAILURE(PickUp("StoneSpot/StoneLying/Stone", "Stone"));
    ASSERT_NO_FATAL_FAILURE(PickUp("DatesSpot/DatesLying/Dates", "Dates"));

    // The helicopter: the window, the pilot's key, the safe, the nuts and the right board.
    ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Helicopter"));
    // The window takes three blows; the flag is checked after the last.
    for (int i = 0; i < 3; ++i) UseOn("Stone", "HelicopterWindow");
    ASSERT_TRUE(Reached("SMASHED_WINDOW"));
    ASSERT_NO_FATAL_FAILURE(PickUp("SafeKeySpot/SafeKeyLying/SafeKey", "SafeKey"));
    ASSERT_NO_FATAL_FAILURE(Go("ToCockpit", "Cockpit", false));
    UseOn("SafeKey", "CockpitSafe/SafeDoor/SafeDoor");
    ASSERT_TRUE(Reached("OPENED_HELICOPTER_SAFE"));
    ASSERT_NO_FATAL_FAILURE(PickUp("ScrewdriverSpot/ScrewdriverLying/Screwdriver", "Screwdriver"));
    ASSERT_NO_FATAL_FAILURE(PickUp("MagnifyingGlassSpot/MagnifyingGlassLying/MagnifyingGlass", "MagnifyingGlass"));
    UseOn("Screwdriver", "LeftNutSpot/LeftNutLoose/LeftNut");
    // Time for the first nut to come off before the screwdriver goes to the second.
    world.StepSeconds(0.6);
    UseOn("Screwdriver", "RightNutSpot/RightNutLoose/RightNut");
    world.StepSeconds(0.8);
    ASSERT_TRUE(Reached("UNSCREWED_RIGHT_NUT"));
    world.StepSeconds(0.8);  // the board comes loose
    Tap("RightBoard/BoardLoose/BoardLoose");
    ASSERT_TRUE(Reached("OPENED_RIGHT_BOARD"));

    // Behind the board: the lights and the wires.
    ASSERT_NO_FATAL_FAILURE(Go("ToHelicopterPanel", "HelicopterPanel", false));
    Tap("LightsSpot/LightsPanel/Panel/Button3");
    Tap("LightsSpot/LightsPanel/Panel/Button4");
    ASSERT_TRUE(Reached("LIT_PANEL"));
    const std::string wires = "WiresSpot/WiresLoose/Wires/";
    // Each wire has its own socket, and their order differs from the column's: red to the bottom,
    // green to the top, blue to the middle.
    DragTo(wires + "Column/RedWire", wires + "BottomSocket");
    DragTo(wires + "Column/GreenWire", wires + "TopSocket");
    DragTo(wires + "Column/BlueWire", wires + "MiddleSocket");
    ASSERT_TRUE(Reached("CONNECTED_WIRES"));

    // The generator: its lid, its fuses, its rat.
    ASSERT_NO_FATAL_FAILURE(Go("BottomArrow", "Cockpit"));
    ASSERT_NO_FATAL_FAILURE(Go("BottomArrow", "Helicopter"));
    ASSERT_NO_FATAL_FAILURE(Go("LeftArrow", "Oasis"));
    ASSERT_NO_FATAL_FAILURE(Go("LeftArrow", "Generator"));
    Tap("LidSpot/GeneratorLidShut/Lid");
    ASSERT_TRUE(Reached("OPENED_GENERATOR_LID"));
    world.StepSeconds(0.6);
    ASSERT_NO_FATAL_FAILURE(Go("ToFuseBox", "FuseBox", false));
    DragTo("FuseBoard/RedFuse", "FuseBoard/Slot3");
    DragTo("FuseBoard/BlueFuse", "FuseBoard/Slot1");
    DragTo("FuseBoard/GreenFuse", "FuseBoard/Slot5");
    ASSERT_TRUE(Reached("FIXED_FUSES"));
    // Fixing the fuses leads back to the generator by itself, so the test waits for the scene and
    // taps no arrow.
    ASSERT_TRUE(Arrives("Generator"));
    UseOn("Dates", "RatCage/HungryRat/HungryRat");
    ASSERT_TRUE(Reached("FED_RAT"));

    // The centre board starts the helicopter.
    ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Oasis"));
    ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Helicopter"));
    ASSERT_NO_FATAL_FAILURE(Go("ToCockpit", "Cockpit", false));
    ASSERT_NO_FATAL_FAILURE(Go("ToCentreBoard", "CentreBoard", false));
    // Switches and the grip need one tap each. Lever1 and the throttle need two, and the levers
    // and throttle are waited for until they take presses again.
    for (const char* control : {"Switch1", "Switch3", "LeftGrip"}) Tap(std::string("Board/") + control);
    for (const char* control : {"Lever1", "Lever1", "Lever2", "Lever3", "Throttle", "Throttle"})
        ASSERT_NO_FATAL_FAILURE(TapUntilRest(std::string("Board/") + control));
    // The right settings leave the board without an arrow, straight to the helicopter room.
    ASSERT_TRUE(Arrives("Helicopter"));
    ASSERT_TRUE(Reached("STARTED_HELICOPTER"));

    // The red scarab under the sand, the blue one out of the sphinx's maze.
    ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Pyramid"));
    UseOn("Shovel", "DigSpot/SandMound/SandMound");
    // Digging takes a while, so the flag is waited for and not read at once.
    ASSERT_TRUE(StepUntil([] { return Reached("DUG_UP_SCARAB"); }, 3));
    world.StepSeconds(0.5);
    ASSERT_NO_FATAL_FAILURE(PickUp("ScarabSpot/ScarabLying/Scarab", "Scarab"));
    ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Sphinx"));
    ASSERT_NO_FATAL_FAILURE(Go("ToSphinxPlinth", "SphinxPlinth", false));
    // Turns a maze cell into a world position, one unit per cell: cell (2, 2) lies at (-1.6, 0.2).
    const auto cell = [](int x, int y) { return Engine::Vector3{x - 3.6f, y - 1.8f, 0}; };
    const auto tapScarab = [&](int times) {
        for (int i = 0; i < times; ++i) {
            // Looked up before each tap, because the scarab moves and the tap must land where it
            // is now.
            auto* scarab = Engine::World::Current().FindObjectOfType<Game::ScarabBehaviour>();
            ASSERT_NE(scarab, nullptr);
            pointer.TapAtWorld(scarab->GetTransform().Position());
            world.StepSeconds(0.4);
        }
    };
    tapScarab(5);
    // The two drags each move something by one cell, the first to the left and the second down,
    // between the scarab's five taps and its last seven.
    pointer.DragWorld(cell(2, 2), cell(1, 2));
    world.StepSeconds(0.4);
    pointer.DragWorld(cell(4, 3), cell(4, 2));
    world.StepSeconds(0.4);
    tapScarab(7);
    ASSERT_TRUE(StepUntil([] { return Reached("SOLVED_SCARAB_MAZE"); }, 2));
    ASSERT_TRUE(Arrives("Sphinx"));
    ASSERT_NO_FATAL_FAILURE(PickUp("BlueScarabSpot/BlueScarabLying/BlueScarab", "BlueScarab"));

    // Both scarabs on the barrier open the way into the pyramid.
    ASSERT_NO_FATAL_FAILURE(Go("LeftArrow", "Pyramid"));
    // Both scarabs go onto the same barrier, the red one first; the flag checked belongs to the
    // blue one.
    UseOn("Scarab", "BarrierSpot/BarrierLive/ScarabBarrier");
    UseOn("BlueScarab", "BarrierSpot/BarrierLive/ScarabBarrier");
    ASSERT_TRUE(Reached("PLACED_BLUE_SCARAB"));
    world.StepSeconds(1);
    // The way into the hall is a hotspot within the barrier, hence the false.
    ASSERT_NO_FATAL_FAILURE(Go("BarrierSpot/BarrierLive/ToHall", "Hall", false));
    // Goes through the log of the whole walk, so a warning or error in any room fails the test and
    // prints its message.
    for (const auto& entry : world.Log().Entries()) EXPECT_LT(entry.level, Engine::LogLevel::Warning) << entry.message;
}

}  // namespace
