/*
 * Plays a whole story as one scripted run against the loaded game, stopping at the first wrapped
 * step that goes wrong. The legs must run in order: each starts in the room where the one before
 * ended and spends items gathered earlier, as the goblet from the paint machine is set on the
 * pharaoh shelf in the last leg. The helpers send taps and drags through `pointer`, then step
 * `world` until a condition holds or its time runs out. Progress is read back from the active
 * scene, the inventory, the reached checkpoints and the state of the puzzle components.
 */
#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksLauncher.h"
#include "Chapters/Chapter9/Stories/DesertStory/CentreBoard/DesertCenterBoard.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/ScarabBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Mummy/DesertMummy.h"
#include "Chapters/Chapter9/Stories/DesertStory/PaintMachine/PaintMachineParts.h"
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/DesertRotationBlocks.h"
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/RotationRules.h"
#include "Chapters/Chapter9/Stories/DesertStory/SafeBox/DesertSafeBox.h"
#include "Chapters/Chapter9/Stories/DesertStory/Scale/DesertScale.h"
#include "Chapters/Chapter9/Stories/DesertStory/Slingshot/SlingshotBehaviours.h"
#include "Chapters/Chapter9/Stories/DesertStory/SlidingTiles/DesertTileSliding.h"
#include "Engine/Physics/Collider2D.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/Inventory/InventoryService.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"
#include "tests/Playthrough/ShippedGame.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The Desert story's road, played from the hub to the golden mask by the pointer alone: the
// oasis, the helicopter and the generator, the scarabs into the pyramid, the slingshot, the
// hall's doors and the workshop, then the gallery, the mummy room, the crypt and the tomb.
// Header-only: the Desert's own tests walk it too.
class DesertRoad : public ShippedGame {
public:
    // The name by which the hub's ZoomInto knows this chapter; the UI path of the Play button
    // spells the same chapter out again.
    static constexpr const char* Desert = "Chapter9";

    // Takes the running game from an existing ShippedGame, so a test fixture derived from it can
    // pass itself in and walk the road from wherever it stands.
    explicit DesertRoad(const ShippedGame& game) : ShippedGame(game) {}

    // From the hub to the golden mask and back in the hub.
    void FromTheHubToTheMask() {
        // An ASSERT inside a leg returns from that leg alone. The wrapper makes this function stop
        // too, so a later leg is not played from the wrong room.
        ASSERT_NO_FATAL_FAILURE(EnterFromTheHub());
        ASSERT_NO_FATAL_FAILURE(FromTheStartToTheHall());
        ASSERT_NO_FATAL_FAILURE(FromTheHallThroughTheOasisBackToTheHall());
        ASSERT_NO_FATAL_FAILURE(FromTheHallToTheMask());
    }

    // From the hub, through "Play" into the room scene where the story starts or resumes.
    void EnterFromTheHub() {
        ASSERT_NO_FATAL_FAILURE(ZoomInto(Desert));
        TapUi("Chapter9/CloseUp/Play");
        // Only the prefix is compared, because the story opens in whichever room the save left
        // off: "DesertGenerator" and "DesertOasis" both pass, the hub's scene does not.
        ASSERT_TRUE(StepUntil([] { return ActiveScene().rfind("Desert", 0) == 0; })) << ActiveScene();
        world.StepSeconds(0.6);
    }

    // From the room scene where a fresh save starts to the pyramid's hall.
    void FromTheStartToTheHall() {
        // The leg is written from the oasis. A start in the generator room is one arrow to the
        // left of it, and a start in another room fails on the next line.
        if (ActiveScene() == "DesertGenerator") { ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Oasis")); }
        ASSERT_EQ(ActiveScene(), "DesertOasis");

        // The oasis: what lies about.
        ASSERT_NO_FATAL_FAILURE(PickUp("ShovelSpot/ShovelLying/Shovel", "Shovel"));
        ASSERT_NO_FATAL_FAILURE(PickUp("StoneSpot/StoneLying/Stone", "Stone"));
        ASSERT_NO_FATAL_FAILURE(PickUp("DatesSpot/DatesLying/Dates", "Dates"));

        // The helicopter: the window, the pilot's key, the safe, the nuts and the right board.
        ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Helicopter"));
        // The window needs repeated blows, so the stone is selected again and used three times;
        // the checkpoint is looked for after the last one.
        for (int i = 0; i < 3; ++i) UseOn("Stone", "HelicopterWindow");
        ASSERT_TRUE(Reached("SMASHED_WINDOW"));
        ASSERT_NO_FATAL_FAILURE(PickUp("SafeKeySpot/SafeKeyLying/SafeKey", "SafeKey"));
        // Passing false marks the way as an object in the scene to be tapped, where the arrows are
        // part of the UI.
        ASSERT_NO_FATAL_FAILURE(Go("ToCockpit", "Cockpit", false));
        UseOn("SafeKey", "CockpitSafe/SafeDoor/SafeDoor");
        ASSERT_TRUE(Reached("OPENED_HELICOPTER_SAFE"));
        ASSERT_NO_FATAL_FAILURE(PickUp("ScrewdriverSpot/ScrewdriverLying/Screwdriver", "Screwdriver"));
        ASSERT_NO_FATAL_FAILURE(PickUp("MagnifyingGlassSpot/MagnifyingGlassLying/MagnifyingGlass", "MagnifyingGlass"));
        UseOn("Screwdriver", "LeftNutSpot/LeftNutLoose/LeftNut");
        // The pauses after the nuts let each one finish coming off before the next tap; the board
        // behind them can be tapped only once both are out.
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
        // Each wire has one socket: red at the bottom, green at the top, blue in the middle. The
        // checkpoint is asked for after the third, as it stands for the whole set.
        DragTo(wires + "Column/RedWire", wires + "BottomSocket");
        DragTo(wires + "Column/GreenWire", wires + "TopSocket");
        DragTo(wires + "Column/BlueWire", wires + "MiddleSocket");
        ASSERT_TRUE(Reached("CONNECTED_WIRES"));

        // The generator: its lid, its fuses, its rat.
        ASSERT_NO_FATAL_FAILURE(Go("BottomArrow", "Cockpit"));
        // The outdoor rooms lie in a row from left to right: generator, oasis, helicopter,
        // pyramid, sphinx. Close-ups are left by the bottom arrow, so the panel takes two steps
        // back before the row can be walked again.
        ASSERT_NO_FATAL_FAILURE(Go("BottomArrow", "Helicopter"));
        ASSERT_NO_FATAL_FAILURE(Go("LeftArrow", "Oasis"));
        ASSERT_NO_FATAL_FAILURE(Go("LeftArrow", "Generator"));
        Tap("LidSpot/GeneratorLidShut/Lid");
        ASSERT_TRUE(Reached("OPENED_GENERATOR_LID"));
        world.StepSeconds(0.6);
        ASSERT_NO_FATAL_FAILURE(Go("ToFuseBox", "FuseBox", false));
        // The fuses go red to slot 3, blue to slot 1 and green to slot 5. The right placing closes
        // the close-up by itself, which is why the generator room is awaited below without an
        // arrow being tapped.
        DragTo("FuseBoard/RedFuse", "FuseBoard/Slot3");
        DragTo("FuseBoard/BlueFuse", "FuseBoard/Slot1");
        DragTo("FuseBoard/GreenFuse", "FuseBoard/Slot5");
        ASSERT_TRUE(Reached("FIXED_FUSES"));
        ASSERT_TRUE(Arrives("Generator"));
        UseOn("Dates", "RatCage/HungryRat/HungryRat");
        ASSERT_TRUE(Reached("FED_RAT"));

        // The centre board starts the helicopter.
        ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Oasis"));
        ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Helicopter"));
        ASSERT_NO_FATAL_FAILURE(Go("ToCockpit", "Cockpit", false));
        ASSERT_NO_FATAL_FAILURE(Go("ToCentreBoard", "CentreBoard", false));
        // Switches and the grip are done with one plain tap each. The levers and the throttle take
        // time to move, so they go through TapUntilRest; Lever1 and Throttle appear twice because
        // they need two notches, and a second tap during the movement would not count.
        for (const char* control : {"Switch1", "Switch3", "LeftGrip"}) Tap(std::string("Board/") + control);
        for (const char* control : {"Lever1", "Lever1", "Lever2", "Lever3", "Throttle", "Throttle"})
            ASSERT_NO_FATAL_FAILURE(TapUntilRest(std::string("Board/") + control));
        // Setting the last control leads out of the board straight to the helicopter room, past
        // the cockpit it was entered from.
        ASSERT_TRUE(Arrives("Helicopter"));
        ASSERT_TRUE(Reached("STARTED_HELICOPTER"));

        // The red scarab under the sand, the blue one out of the sphinx's maze.
        ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Pyramid"));
        // The running helicopter lifts the stones off the digging place on arrival, and the sand
        // can be dug only when that animation has ended.
        ASSERT_NO_FATAL_FAILURE(WaitUntil([] { return !Animating(); }, "the stones hoisted away"));
        UseOn("Shovel", "DigSpot/SandMound/SandMound");
        ASSERT_TRUE(StepUntil([] { return Reached("DUG_UP_SCARAB"); }, 3));
        world.StepSeconds(0.5);
        ASSERT_NO_FATAL_FAILURE(PickUp("ScarabSpot/ScarabLying/Scarab", "Scarab"));
        ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Sphinx"));
        ASSERT_NO_FATAL_FAILURE(Go("ToSphinxPlinth", "SphinxPlinth", false));
        // Turns a maze cell into a world position, with cells one unit apart: cell (2, 2) is at
        // (-1.6, 0.2) and cell (1, 2) at (-2.6, 0.2), so the first drag below moves a piece by one
        // cell.
        const auto cell = [](int x, int y) { return Engine::Vector3{x - 3.6f, y - 1.8f, 0}; };
        const auto tapScarab = [&](int times) {
            for (int i = 0; i < times; ++i) {
                // The scarab is looked up and its position read before each tap, because the
                // previous tap has moved it. The 0.4 seconds let a move end before the next one is
                // asked for.
                auto* scarab = Engine::World::Current().FindObjectOfType<Game::ScarabBehaviour>();
                ASSERT_NE(scarab, nullptr);
                pointer.TapAtWorld(scarab->GetTransform().Position());
                world.StepSeconds(0.4);
            }
        };
        // The scarab goes as far as five taps take it, then two pieces are dragged out of its way,
        // from x 2 to 1 and from y 3 to 2, and seven more taps bring it out. The counts and the
        // drags belong together: changing one means tracing the maze again.
        tapScarab(5);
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
        // Both scarabs go onto the same barrier object, one after the other. The way to the hall
        // is a child of that barrier and is tapped after a second's pause for it to open.
        UseOn("Scarab", "BarrierSpot/BarrierLive/ScarabBarrier");
        UseOn("BlueScarab", "BarrierSpot/BarrierLive/ScarabBarrier");
        ASSERT_TRUE(Reached("PLACED_BLUE_SCARAB"));
        world.StepSeconds(1);
        ASSERT_NO_FATAL_FAILURE(Go("BarrierSpot/BarrierLive/ToHall", "Hall", false));
    }

    // Back out to the oasis for the slingshot, then the hall's doors and the workshop.
    void FromTheHallThroughTheOasisBackToTheHall() {
        // Entering the hall may start an animation, so the way back waits for it to end.
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", "Pyramid"));
        ASSERT_NO_FATAL_FAILURE(Go("LeftArrow", "Helicopter"));
        ASSERT_NO_FATAL_FAILURE(Go("LeftArrow", "Oasis"));
        // This part starts in the oasis and ends in the hall, which is where PlayTheHall has to
        // begin.
        ASSERT_NO_FATAL_FAILURE(PlayTheSlingshot());
        ASSERT_NO_FATAL_FAILURE(PlayTheHall());
    }
    // From the hall through the gallery to the mask, and back in the hub.
    void FromTheHallToTheMask() {
        ASSERT_NO_FATAL_FAILURE(PlayTheGalleryToTheEnd());
        // The last tap on the mask ends the story; the wait for the hub belongs here, so the part
        // before it need not know where the story leads.
        ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
    }

private:
    // Asks the controller's inventory itself, so a pickup counts once the item is owned and not
    // when its object merely vanishes from the room.
    static bool Owns(const std::string& item) { return Controller().InventoryService()->HasItem(item); }

    // The short step gives the game time to handle the tap before the caller looks at a checkpoint
    // or taps again.
    void Tap(const std::string& path) {
        TapObject(path);
        world.StepSeconds(0.1);
    }
    // Taps a pickup and waits for the item in the bar.
    void PickUp(const std::string& path, const std::string& item) {
        // The item is awaited for up to three seconds, since it may have to fly to the bar first;
        // the half second after it keeps the next tap off a bar that is still moving.
        TapObject(path);
        ASSERT_TRUE(StepUntil([&] { return Owns(item); }, 3)) << item;
        world.StepSeconds(0.5);
    }
    void SelectItem(const std::string& item) { TapInventoryItem(pointer, item); }
    // The order matters: the tap on the object is taken as a use of whatever item is selected at
    // that moment.
    void UseOn(const std::string& item, const std::string& path) {
        SelectItem(item);
        Tap(path);
    }
    // Goes by an arrow or a hotspot and waits for the room scene.
    void Go(const std::string& way, const std::string& roomScene, bool arrow = true) {
        // Arrows are reached by their UI path and hotspots by their object path in the scene, so a
        // wrong flag sends the tap to the wrong kind of lookup.
        if (arrow) {
            TapUi(way);
        } else {
            TapObject(way);
        }
        ASSERT_TRUE(Arrives(roomScene)) << way << " did not lead to " << roomScene << " but to " << ActiveScene();
    }
    // Room names are given without the prefix of the engine scenes: "Oasis" waits for
    // "DesertOasis".
    bool Arrives(const std::string& roomScene) { return Reaches("Desert" + roomScene); }
    // Drags from where the object is now to where the target is now. Both are looked up first, so
    // a wrong path is reported by name and no half drag is made.
    void DragTo(const std::string& path, const std::string& target) {
        Engine::GameObject* from = Find(path);
        Engine::GameObject* to = Find(target);
        ASSERT_NE(from, nullptr) << path;
        ASSERT_NE(to, nullptr) << target;
        pointer.DragWorld(from->GetTransform().Position(), to->GetTransform().Position(), 6);
        world.StepSeconds(0.1);
    }
    // The control's collider being enabled again is the sign that it has come to rest and takes
    // taps; without the wait, a second tap on the same control could be lost.
    void TapUntilRest(const std::string& control) {
        Tap(control);
        auto* collider = Find(control)->GetComponent<Engine::BoxCollider2D>();
        ASSERT_TRUE(StepUntil([&] { return collider->Enabled(); }, 2)) << control;
    }

    // Gives null both when the object is not there and when it has no such component. A caller
    // that dereferences the result relies on the scene being loaded.
    template <typename T>
    T* Get(const std::string& path) {
        auto* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static bool Animating() { return Controller().IsAnimationPlaying(); }
    // A timeout is fatal inside this helper alone. A caller that must not go on after it wraps the
    // call in ASSERT_NO_FATAL_FAILURE; unwrapped, the failure is recorded and the road continues.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 3) {
        ASSERT_TRUE(StepUntil(condition, seconds)) << what;
    }
    // Goes once no animation holds the player back.
    void GoWhenStill(const std::string& way, const std::string& roomScene, bool arrow = true) {
        ASSERT_NO_FATAL_FAILURE(WaitUntil([] { return !Animating(); }, "still animating before " + way));
        ASSERT_NO_FATAL_FAILURE(Go(way, roomScene, arrow));
    }
    void PickUpWhenShown(const std::string& path, const std::string& item) {
        // Finding the object is not enough: it may appear while the animation that reveals it
        // still blocks the player, so both conditions must hold in the same step.
        ASSERT_NO_FATAL_FAILURE(WaitUntil([&] { return Find(path) != nullptr && !Animating(); }, path));
        ASSERT_NO_FATAL_FAILURE(PickUp(path, item));
    }

    // Rows 13 to 15: the band on the fork, the coconut, the purple crystal for the sphinx's left eye.
    void PlayTheSlingshot() {
        ASSERT_NO_FATAL_FAILURE(PickUp("RubberBandSpot/RubberBandLying/RubberBand", "RubberBand"));
        ASSERT_NO_FATAL_FAILURE(Go("SlingshotSpot/ForkToSlingshot/ToSlingshot", "Slingshot", false));
        UseOn("RubberBand", "BandHolder/EmptyFork/EmptyFork");
        ASSERT_TRUE(Arrives("Oasis"));
        const std::string slingshot = "SlingshotSpot/SlingshotReady/Slingshot";
        auto* controller = Get<Game::SlingshotControllerBehaviour>(slingshot);
        ASSERT_NE(controller, nullptr);
        TapObject(slingshot);
        // The shot is three taps: one to begin, one when the first bar has climbed to 0.49 and one
        // when the second has climbed to 0.35. Reading the bars' own values keeps the aim
        // independent of how fast they run.
        WaitUntil([&] { return controller->bar1->Value() >= 0.49f; }, "the first bar");
        TapObject(slingshot);
        WaitUntil([&] { return controller->bar2->Value() >= 0.35f; }, "the second bar");
        TapObject(slingshot);
        WaitUntil([] { return Reached("HIT_COCONUT"); }, "the coconut is hit");
        // The checkpoint comes at the hit, before the coconut has finished breaking; the crystal
        // can be taken only when the slingshot is idle again and nothing is animating.
        WaitUntil([&] { return controller->State() == Game::SlingshotState::IDLE && !Animating(); }, "the coconut breaks");
        ASSERT_NO_FATAL_FAILURE(PickUpWhenShown("PurpleCrystalSpot/PurpleCrystalLying/PurpleCrystal", "PurpleCrystal"));
        for (const char* room : {"Helicopter", "Pyramid", "Sphinx"}) ASSERT_NO_FATAL_FAILURE(Go("RightArrow", room));
        ASSERT_NO_FATAL_FAILURE(Go("ToSphinxLeftEye", "SphinxLeftEye", false));
        UseOn("PurpleCrystal", "EyeSocket");
        ASSERT_TRUE(Reached("GAVE_PURPLE_CRYSTAL"));
        ASSERT_NO_FATAL_FAILURE(Go("BottomArrow", "Sphinx"));
        ASSERT_NO_FATAL_FAILURE(Go("LeftArrow", "Pyramid"));
        ASSERT_NO_FATAL_FAILURE(Go("BarrierSpot/BarrierLive/ToHall", "Hall", false));
    }

    // Rows 16 to 19: the circle grid, the element circles, the paint machine and the scale.
    void PlayTheHall() {
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToCircleDoor", "CircleDoor", false));
        // The four circles sit on a square grid centred at (0, 0.3), with a side of 1.7 times the
        // root of 2, about 2.4. Row 0, column 0 is therefore tapped at about (-1.2, 1.5), and row
        // 1, column 1 at about (1.2, -0.9).
        const float side = 1.7f * std::sqrt(2.f);
        for (const auto& [i, j] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {0, 1}, {1, 0}}) {
            pointer.TapAtWorld({(j - 0.5f) * side, 0.3f + (0.5f - i) * side, 0});
            world.StepSeconds(0.7);
        }
        ASSERT_TRUE(Arrives("Hall"));
        ASSERT_TRUE(Reached("SOLVED_CIRCLE_GRID"));
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToElementDoor", "ElementDoor", false));
        // The circles need one, two and three turns, six taps in all, each given a second to
        // finish turning. The solved door leads back to the hall by itself.
        for (const auto& [circle, turns] : std::vector<std::pair<const char*, int>>{{"LeftCircle", 1}, {"CentreCircle", 2}, {"RightCircle", 3}}) {
            for (int turn = 0; turn < turns; ++turn) {
                TapObject(circle);
                world.StepSeconds(1.0);
            }
        }
        ASSERT_TRUE(Arrives("Hall"));
        ASSERT_TRUE(Reached("SOLVED_ELEMENTS"));

        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToWorkshop", "Workshop", false));
        ASSERT_NO_FATAL_FAILURE(Go("ToPaintMachine", "PaintMachine", false));
        auto* canvas = Get<Game::PaintCanvasBehaviour>("Canvas");
        auto* filter = Get<Game::PaintFilterBehaviour>("Filter");
        ASSERT_TRUE(canvas && filter);
        // Canvas and filter move separately, so the machine takes the next stencil or colour only
        // when both stand open.
        const auto open = [&] {
            return canvas->State() == Game::PaintCanvasState::OPEN && filter->State() == Game::PaintFilterState::OPEN;
        };
        // The sun (sky, rays, disc), the eye (white, blue pupil), the ankh (yellow ground, blue ankh).
        const std::vector<std::pair<const char*, const char*>> strokes{{"Square", "Blue"}, {"Rays", "Orange"}, {"Disc", "Yellow"},
                                                                       {"Eye", "White"},   {"Disc", "Blue"},    {"Square", "Yellow"},
                                                                       {"Ankh", "Blue"}};
        // Each stroke is a stencil followed by a colour: the first taps "SquareStencil", then
        // "BlueButton". The seven strokes make three pictures in a fixed order, of three, two and
        // two strokes.
        for (const auto& [stencil, colour] : strokes) {
            WaitUntil(open, std::string("the machine opens for ") + stencil);
            TapObject(std::string(stencil) + "Stencil");
            // The machine was open just before the tap, so the next wait could pass at once on the
            // old state; this pause lets the stencil change begin first.
            world.StepSeconds(0.3);
            WaitUntil(open, std::string("the stencil ") + stencil);
            TapObject(std::string(colour) + "Button");
            // Seeing the canvas in PAINTING proves that the button was accepted. The wait for
            // `open` at the top of the next round then covers the rest of the stroke.
            WaitUntil([&] { return canvas->State() == Game::PaintCanvasState::PAINTING; }, colour, 1);
            world.StepSeconds(0.7);
        }
        ASSERT_TRUE(Reached("PAINTED_ANKH"));
        // The goblet the machine leaves; once it is taken the close-up gives way to the workshop.
        ASSERT_NO_FATAL_FAILURE(PickUpWhenShown("GobletSpot/GobletLying/Goblet", "Goblet"));
        ASSERT_TRUE(Arrives("Workshop"));

        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToScale", "Scale", false));
        pointer.DragWorld(Find("Jar9")->GetTransform().Position(), {-2.6f, 0.8f, 0}, 6);
        // The beam is looked up on each step and given five seconds, as a tilt takes longer than
        // the usual wait allows.
        WaitUntil([&] { return !Get<Game::DesertUpScale>("Beam")->IsLerping(); }, "the beam tilts", 5);
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", "Workshop"));
        // The jar on the scale has changed the weather, which shows as this object in the
        // workshop. EXPECT is enough, since the road does not depend on it.
        EXPECT_NE(Find("Weather/Rainy"), nullptr);
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", "Hall"));
    }

    void ShootBricks() {
        // Reads the bow's height anew on each call, because the bow keeps moving while the shot
        // waits for it.
        const auto bow = [&] { return Find("Launcher/Bow")->GetTransform().Position().y; };
        const auto flying = [] {
            for (auto* arrow : Engine::World::Current().FindObjectsOfType<Game::DesertBricksArrow>())
                if (arrow->IsMoving()) return true;
            return false;
        };
        // One inner list is one level, with the heights of its marked bricks: one, two and three
        // shots, six in all. They are shot from the top down.
        for (const auto& level : std::vector<std::vector<float>>{{1.5f}, {2.2f, -2.2f}, {2.4f, 0.8f, -2.4f}}) {
            for (float height : level) {
                // The tap goes out while the bow is within 0.03 of the brick, so for 1.5 it is
                // between 1.47 and 1.53. Ten seconds leave room for the bow to come round again.
                WaitUntil([&] { return std::fabs(bow() - height) < 0.03f; }, "the bow at a marked brick", 10);
                TapObject("Launcher");
                WaitUntil([&] { return !flying(); }, "the arrow lands");
            }
            world.StepSeconds(0.8);
        }
        WaitUntil([] { return Reached("SOLVED_BRICKS") && !Animating(); }, "the wall falls");
    }
    void TurnBlocksUpright() {
        // The clicks already made on the four blocks are kept in the environment storage, so the
        // solution is worked out from the saved state and not from a fixed list of taps.
        const auto counts =
            Game::RotationRules::ParseCounts(Controller().EnvironmentStorage()->Get("desert gallery blocks", ""), 4);
        for (int block = 1; block <= 4; ++block) {
            const std::string path = "Block" + std::to_string(block);
            const float angle = Get<Game::DesertRotationBlock>(path)->rotationAngle;
            // `clicks` follows the game's own count, going up by one with each tap, until the
            // rules call the block in place. A block that starts at 1 and is in place at 3 gets
            // two taps; one that is already in place gets none.
            for (int clicks = counts[block - 1]; !Game::RotationRules::InPlace(clicks, angle); ++clicks) {
                TapObject(path);
                // The block must finish turning before it is tapped again, or the local count
                // would run ahead of the block.
                WaitUntil([&] { return !Get<Game::DesertRotationBlock>(path)->IsLerping(); }, path);
            }
        }
    }
    void TapAndWait(const std::string& path, const std::function<bool()>& done, const std::string& what) {
        TapObject(path);
        ASSERT_NO_FATAL_FAILURE(WaitUntil(done, what));
    }

    // Rows 20 to 28: the gallery, the mummy room, the crypt, the right eye, the tomb and the mask.
    void PlayTheGalleryToTheEnd() {
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToGallery", "Gallery", false));
        ASSERT_NO_FATAL_FAILURE(Go("ToBricks", "Bricks", false));
        ASSERT_NO_FATAL_FAILURE(ShootBricks());
        ASSERT_NO_FATAL_FAILURE(PickUpWhenShown("TablaSpot/TablaLying/Tabla", "Tabla"));
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", "Gallery"));

        ASSERT_NO_FATAL_FAILURE(TurnBlocksUpright());
        ASSERT_TRUE(Reached("SOLVED_ROTATION_BLOCKS"));
        ASSERT_NO_FATAL_FAILURE(PickUpWhenShown("AnkhSpot/AnkhLying/Ankh", "Ankh"));
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToSlidingTiles", "SlidingTiles", false));
        // The order is the solution from the story's starting layout. Tile 4 moves twice, making
        // room for 2 and 1 in between, and each tile must stop before its neighbour can use the
        // gap.
        for (int tile : {4, 2, 1, 4, 5, 8}) {
            const std::string path = "Tile" + std::to_string(tile);
            ASSERT_NO_FATAL_FAILURE(TapAndWait(path, [&] { return !Get<Game::DesertTileSliding>(path)->IsMoving(); }, path));
        }
        ASSERT_TRUE(Reached("SOLVED_SLIDING_TILES"));
        WaitUntil([&] { return Find("TilesSpot/SlidingTilesSolved/SolvedPicture") && !Animating(); }, "the picture slides");
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", "Gallery"));

        ASSERT_NO_FATAL_FAILURE(Go("ToPharaohShelf", "PharaohShelf", false));
        // DragTo reads positions at the moment of the call, so the second head drag starts from
        // where the first one left the star. Reordering these lines changes what is dragged where.
        DragTo("Pharaoh Head Sun", "Pharaoh Head Star");
        DragTo("Pharaoh Head Star", "Pharaoh Head Moon");
        UseOn("Goblet", "Pharaoh Holder Left");
        UseOn("Tabla", "Pharaoh Holder Right");
        DragTo("Pharaoh Holder Cat", "Pharaoh Holder Left");
        ASSERT_TRUE(Arrives("Gallery"));
        ASSERT_TRUE(Reached("SOLVED_PHARAOHS"));

        ASSERT_NO_FATAL_FAILURE(Go("ToMummyRoom", "MummyRoom", false));
        // The three tapes are tapped without a pause; the checkpoint and the end of the eye's
        // animation are awaited once for them together.
        for (const char* tape : {"Tape1", "Tape3", "Tape5"}) TapObject(tape);
        WaitUntil([] { return Reached("OPENED_MUMMY_EYE") && !Animating(); }, "the eye opens");
        ASSERT_NO_FATAL_FAILURE(Go("ToVases", "Vases", false));
        for (const char* vase : {"Vase Blue", "Vase Gold", "Vase Red", "Vase Green"}) {
            const std::string path = vase;
            // The vases are tapped in the order blue, gold, red, green. The wait comes before the
            // tap, so no wait follows the last vase, after which the close-up gives way to the
            // mummy room.
            WaitUntil([&] { return !Get<Game::DesertVase>(path)->IsAnimating(); }, path);
            TapObject(path);
        }
        ASSERT_TRUE(Arrives("MummyRoom"));
        ASSERT_TRUE(Reached("SOLVED_VASES"));
        WaitUntil([] { return !Animating(); }, "the torch lights");
        UseOn("Ankh", "TrapdoorSpot/HatchLocked/Hatch");
        WaitUntil([] { return Reached("OPENED_TRAPDOOR"); }, "the trapdoor opens");
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToCrypt", "Crypt", false));

        ASSERT_NO_FATAL_FAILURE(Go("ToMural", "Mural", false));
        DragTo("Parchment", "ParchmentSpot/MuralParchment/Place");
        WaitUntil([] { return Reached("PLACED_PARCHMENT") && !Animating(); }, "the parchment glides in");
        ASSERT_NO_FATAL_FAILURE(Go("BottomArrow", "Crypt"));
        // The path ends in a space on purpose, as the buttons are named like "Button Ankh".
        const std::string buttons = "SafeBoxSpot/SafeBoxPuzzle/Box/Panel/Buttons/Button ";
        WaitUntil([&] { return Find(buttons + "Ankh") != nullptr; }, "the safe box's buttons");
        for (const char* symbol : {"Ankh", "Sun", "Scarab", "Eye"}) {
            const std::string path = buttons + symbol;
            ASSERT_NO_FATAL_FAILURE(TapAndWait(path, [&] { return !Get<Game::DesertSafeBoxSymbol>(path)->IsAnimating(); }, path));
        }
        WaitUntil([] { return Reached("OPENED_SAFE_BOX"); }, "the box opens");
        ASSERT_NO_FATAL_FAILURE(PickUpWhenShown("CrystalSpot/CrystalLying/Crystal", "Crystal"));

        // The bottom arrow leads out of the pyramid one room at a time, in the reverse order of
        // the way in.
        for (const char* room : {"MummyRoom", "Gallery", "Hall", "Pyramid"}) ASSERT_NO_FATAL_FAILURE(GoWhenStill("BottomArrow", room));
        ASSERT_NO_FATAL_FAILURE(Go("RightArrow", "Sphinx"));
        ASSERT_NO_FATAL_FAILURE(Go("ToSphinxRightEye", "SphinxRightEye", false));
        UseOn("Crystal", "EyeSocket");
        // With both eyes in place the sphinx wakes and the story goes straight to the tomb, so no
        // arrow is tapped here.
        ASSERT_TRUE(Arrives("Tomb"));
        ASSERT_TRUE(Reached("SPHINX_AWAKE"));
        WaitUntil([] { return !Animating(); }, "the tomb opens");
        TapObject("TombLid/TombOpening/TombLid");
        ASSERT_TRUE(Reached("OPENED_TOMB"));
        ASSERT_NO_FATAL_FAILURE(GoWhenStill("ToSarcophagus", "Sarcophagus", false));
        // The mask takes two taps: the first brings it forward and the second, a second later,
        // takes it and ends the story.
        TapObject("MaskSpot/MaskFloating/Mask");
        world.StepSeconds(1);
        TapObject("MaskSpot/MaskFloating/Mask");
    }
};
