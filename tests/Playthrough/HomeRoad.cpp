/*
 * Walks a test through one story by simulated taps, drags and key presses, failing at the point
 * where the game does not answer as expected. The six Play..., Bring... and Open... sections run
 * in a fixed order on one shared world and pointer. They are built from small moves: Go, Arrow,
 * Walk and Back change rooms and check the scene, Select takes an item in hand, and Wait polls the
 * saved progress for a checkpoint. A fatal gtest assertion leaves only the function it stands in,
 * so calls are wrapped in ASSERT_NO_FATAL_FAILURE to carry the stop up to the test.
 */
#include "tests/Playthrough/HomeRoad.h"

#include "Chapters/Chapter7/Stories/HomeStory/Fishing/FishingRodBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearControllerBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearPositionBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyRoot.h"
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyShape.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider2D.h"
#include "GameController/Inventory/InventoryService.h"

#include <cmath>
#include <utility>
#include <vector>

void HomeRoad::FromTheHubToTheAlbum() {
    // The hub must already be open: Play zooms in on the chapter's picture before it taps its
    // button.
    ASSERT_NO_FATAL_FAILURE(Play(Home, "HomeLivingRoom"));
    ASSERT_NO_FATAL_FAILURE(FromTheLivingRoomToTheAlbum());
}

// The order cannot be changed freely. Each section starts in the room where the one before it
// ended, and items cross sections: the bait from the kitchen goes on the rod, the pond's
// TransparentGrid goes on the closet's lamp, and the workshop's shovel digs in the garden.
void HomeRoad::FromTheLivingRoomToTheAlbum() {
    ASSERT_NO_FATAL_FAILURE(PlayTheKitchen());
    ASSERT_NO_FATAL_FAILURE(PlayThePond());
    ASSERT_NO_FATAL_FAILURE(PlayTheWorkshopAndTheCloset());
    ASSERT_NO_FATAL_FAILURE(BringPowerToTheWorkshop());
    ASSERT_NO_FATAL_FAILURE(PlayTheLivingRoomAndTheWorkshop());
    ASSERT_NO_FATAL_FAILURE(OpenTheChest());
}

void HomeRoad::PlayTheKitchen() {
    // The kitchen: the matches, the honey, the burner, the potion and the bait.
    ASSERT_NO_FATAL_FAILURE(Arrow("RightArrow", "HomeKitchen"));
    ASSERT_NO_FATAL_FAILURE(Go("Cupboard", "HomeKitchenCupboard"));
    TapObject("Matches");
    ASSERT_NO_FATAL_FAILURE(Wait("MatchesPickedUp"));
    ASSERT_NO_FATAL_FAILURE(Back("HomeKitchen"));
    ASSERT_NO_FATAL_FAILURE(Go("HoneyJar", "HomeKitchenHoney"));
    ASSERT_NO_FATAL_FAILURE(PlayHoney());
    world.StepSeconds(1.5);
    ASSERT_NO_FATAL_FAILURE(Back("HomeKitchen"));
    ASSERT_NO_FATAL_FAILURE(Go("AlchemyMachine", "HomeKitchenAlchemy"));
    // Using an item takes two moves: select it in the bar, then tap the object it is meant for.
    // The same pair recurs below for the potion, the frog, the wire and the key.
    ASSERT_NO_FATAL_FAILURE(Select("Matches"));
    TapObject("Burner");
    ASSERT_NO_FATAL_FAILURE(Wait("BurnerLit"));
    world.StepSeconds(1);
    // The potion's mix is 2 red, 1 green and 3 blue. Pour spends 0.9 seconds on a drop, so these
    // six take 5.4 seconds.
    Pour("RedTap", 2);
    Pour("GreenTap", 1);
    Pour("BlueTap", 3);
    TapObject("PotionLever");
    world.StepSeconds(2);
    // Reached looks once and does not poll, so the potion has to be made within the two seconds
    // stepped above.
    ASSERT_TRUE(Reached("PotionCreated"));
    world.StepSeconds(0.5);
    TapObject("PotionSpot/MachinePotion/Potion");
    ASSERT_NO_FATAL_FAILURE(Wait("PotionPickedUp"));
    world.StepSeconds(0.5);
    TapObject("BaitDispenser");
    world.StepSeconds(1);
    ASSERT_NO_FATAL_FAILURE(Select("EmptyBait"));
    // The holder is tapped twice: here with the empty bait selected, and again after the lever,
    // before the infused bait is expected in the inventory. The mix between the taps is 3 red, 2
    // green and 2 blue.
    TapObject("BaitHolder");
    world.StepSeconds(0.5);
    Pour("RedTap", 3);
    Pour("GreenTap", 2);
    Pour("BlueTap", 2);
    TapObject("BaitLever");
    world.StepSeconds(2);
    TapObject("BaitHolder");
    world.StepSeconds(1);
    ASSERT_TRUE(Controller().InventoryService()->HasItem("InfusedBait"));

    // Miro drinks the potion and wakes up.
    ASSERT_NO_FATAL_FAILURE(Back("HomeKitchen"));
    ASSERT_NO_FATAL_FAILURE(Walk("LeftArrow", {"HomeLivingRoom", "HomeHallway"}));
    ASSERT_NO_FATAL_FAILURE(Go("Chest", "HomeHallwayChest"));
    ASSERT_NO_FATAL_FAILURE(Select("Potion"));
    TapObject("SleepingMiroSpot/Miro");
    ASSERT_NO_FATAL_FAILURE(Wait("MiroGotPotion", 10));
    // No arrow is tapped here: the game itself leaves the chest for the hallway once Miro has the
    // potion.
    ASSERT_TRUE(Reaches("HomeHallway")) << ActiveScene();

}

void HomeRoad::PlayThePond() {
    // The pond: the frog's tour, the mosquitoes, the rod and the fish.
    ASSERT_NO_FATAL_FAILURE(Walk("RightArrow", {"HomeLivingRoom", "HomeKitchen", "HomeGarden", "HomePond"}));
    ASSERT_NO_FATAL_FAILURE(Go("LilyPads", "HomePondLilyPads"));
    // The order of the pads matters. Each hop is a knight's move on a board of 3 rows and 4
    // columns, such as {1, 2} to {2, 0}, and no pad comes twice. The eleven taps cover the board
    // except {0, 0}, which is itself a knight's move from the first pad.
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{
             {1, 2}, {2, 0}, {0, 1}, {1, 3}, {2, 1}, {0, 2}, {1, 0}, {2, 2}, {0, 3}, {1, 1}, {2, 3}}) {
        TapObject("Tour/FrogTour/Pad" + std::to_string(row) + std::to_string(column));
        world.StepSeconds(0.8);
    }
    ASSERT_NO_FATAL_FAILURE(Wait("FrogTourDone"));
    world.StepSeconds(0.5);
    TapObject("FrogSpot/FinalPadFrog/Frog");
    ASSERT_NO_FATAL_FAILURE(Wait("FrogPickedUp"));
    ASSERT_NO_FATAL_FAILURE(Back("HomePond"));
    ASSERT_NO_FATAL_FAILURE(Go("Reeds", "HomePondMosquitoes"));
    ASSERT_NO_FATAL_FAILURE(Select("Frog"));
    // This tap, with the frog selected, only brings the frog. Mosquito1 is tapped again in the
    // loop to have it eaten.
    TapObject("Mosquito1");
    ASSERT_NO_FATAL_FAILURE(Wait("FrogBrought"));
    for (const char* mosquito : {"Mosquito1", "Mosquito2", "Mosquito3"}) {
        TapObject(mosquito);
        // Find also returns null for an inactive object, so a mosquito counts as eaten whether it
        // is destroyed or just switched off.
        ASSERT_TRUE(StepUntil([&] { return Find(mosquito) == nullptr; })) << mosquito;
        world.StepSeconds(0.5);
    }
    ASSERT_TRUE(Reached("MosquitoesEaten"));
    ASSERT_TRUE(Reaches("HomePond")) << ActiveScene();
    ASSERT_NO_FATAL_FAILURE(Go("Rod", "HomePondRod"));
    ASSERT_NO_FATAL_FAILURE(Select("InfusedBait"));
    TapObject("RodSpot/FishingRod/Hook");
    TapObject("RodSpot/FishingRod/Reel");
    const auto* rod = Find("RodSpot/FishingRod")->GetComponent<Game::FishingRodBehaviour>();
    // The hook may be tapped for the fish only once the rod is up with it, so the rod's own state
    // is polled, for up to 10 seconds.
    ASSERT_TRUE(StepUntil([&] { return rod->State() == Game::RodState::UP_WITH_FISH; }, 10));
    world.Step();
    TapObject("RodSpot/FishingRod/Hook");
    ASSERT_NO_FATAL_FAILURE(Wait("FishCaught"));
    ASSERT_TRUE(Reaches("HomePondFish")) << ActiveScene();
    TapObject("GridSpot/FishGrid/TransparentGrid");
    ASSERT_NO_FATAL_FAILURE(Wait("TransparentGridFound"));
    // Catching the fish led on to a scene of its own, so two steps back are needed: to the rod,
    // then to the pond.
    ASSERT_NO_FATAL_FAILURE(Back("HomePondRod"));
    ASSERT_NO_FATAL_FAILURE(Back("HomePond"));

}

void HomeRoad::PlayTheWorkshopAndTheCloset() {
    // The workshop's gear board gives the shovel.
    ASSERT_NO_FATAL_FAILURE(Walk("LeftArrow", {"HomeGarden", "HomeKitchen", "HomeLivingRoom", "HomeHallway", "HomeWorkshop"}));
    ASSERT_NO_FATAL_FAILURE(Go("GearBoard", "HomeWorkshopGears"));
    {
        const auto* board = Find("GearBoard")->GetComponent<Game::GearControllerBehaviour>();
        // Positions come from the board's own slots, so the drags follow the board if its layout
        // moves. The pairs below are slot coordinates: the gear in (2, 0) goes to (1, 1), and so
        // on.
        const auto slot = [&](int x, int y) { return board->SlotAt(x, y)->GetTransform().Position(); };
        for (const auto& [from, to] : std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>>{
                 {{2, 0}, {1, 1}}, {{3, 0}, {2, 1}}, {{4, 0}, {4, 1}}}) {
            pointer.DragWorld(slot(from.first, from.second), slot(to.first, to.second), 6);
        }
        // Starts at the top of the crank and turns clockwise by 730 degrees: two full turns and 10
        // degrees more.
        TurnAround(At("GearBoard/Crank"), 90, -730);
    }
    ASSERT_NO_FATAL_FAILURE(Wait("GearsSolved"));
    world.StepSeconds(1.2);
    TapObject("Shovel");
    ASSERT_NO_FATAL_FAILURE(Wait("ShovelPickedUp"));
    ASSERT_NO_FATAL_FAILURE(Back("HomeWorkshop"));

    // The newspaper shows the padlock's code.
    ASSERT_NO_FATAL_FAILURE(Walk("RightArrow", {"HomeHallway", "HomeLivingRoom"}));
    ASSERT_NO_FATAL_FAILURE(Go("Newspaper", "HomeLivingNewspaper"));
    for (int square : {1, 4, 2, 6, 8, 11}) {
        ASSERT_NO_FATAL_FAILURE(TapCollider("Newspaper/NewspaperGame/NewspaperPage/Square" + std::to_string(square)));
        world.StepSeconds(0.6);
    }
    ASSERT_NO_FATAL_FAILURE(Wait("NewspaperRevealed"));
    world.StepSeconds(1.2);
    ASSERT_NO_FATAL_FAILURE(Back("HomeLivingRoom"));

    // The closet: its padlock, then the marker and eraser, the glass drawing, the lamp.
    ASSERT_NO_FATAL_FAILURE(Arrow("LeftArrow", "HomeHallway"));
    ASSERT_NO_FATAL_FAILURE(Go("Closet", "HomeHallwayCloset"));
    for (const auto& [ring, degrees] : std::vector<std::pair<int, float>>{{1, -80}, {2, 54}, {3, -50}, {4, 100}}) {
        // The ring is gripped 0.6 to the right of its centre, at angle 0, and released on the same
        // circle at the given angle; negative is clockwise. For ring 4, 100 degrees ends at about
        // (-0.10, 0.59) from the centre.
        const Engine::Vector3 centre = At("Padlock/Ring" + std::to_string(ring));
        const float to = degrees * Engine::Mathf::Deg2Rad;
        pointer.DragWorld(centre + Engine::Vector3{0.6f, 0, 0}, centre + Engine::Vector3{0.6f * std::cos(to), 0.6f * std::sin(to), 0}, 8);
        world.StepSeconds(0.3);
    }
    ASSERT_NO_FATAL_FAILURE(Wait("ClosetOpened"));
    ASSERT_TRUE(Reaches("HomeClosetInside")) << ActiveScene();
    ASSERT_NO_FATAL_FAILURE(TapCollider("MarkerEraser/MarkerEraserSpot/MarkerAndEraser"));
    ASSERT_NO_FATAL_FAILURE(Wait("MarkerEraserPickedUp"));
    world.StepSeconds(0.5);
    ASSERT_NO_FATAL_FAILURE(Select("Marker"));
    // The five cells form a plus sign around the middle cell, 11.
    for (const char* cell : {"01", "10", "11", "12", "21"}) {
        ASSERT_NO_FATAL_FAILURE(TapCollider(std::string("GlassSpot/GlassGame/GlassGrid/Squares/Square") + cell));
        world.StepSeconds(0.5);
    }
    ASSERT_NO_FATAL_FAILURE(Wait("ClosetGlassDrawn"));
    // The grid is picked up without a tap of its own, but it must be in the inventory before the
    // loop below can select it.
    ASSERT_NO_FATAL_FAILURE(Wait("ClosetGridPickedUp"));
    world.StepSeconds(0.5);
    for (const char* grid : {"ClosetGrid", "TransparentGrid"}) {
        ASSERT_NO_FATAL_FAILURE(Select(grid));
        ASSERT_NO_FATAL_FAILURE(TapCollider("Lamp"));
        world.StepSeconds(0.6);
    }
    ASSERT_TRUE(Reached("ClosetGridPutDown"));
    ASSERT_TRUE(Reached("TransparentGridPutDown"));

}

void HomeRoad::BringPowerToTheWorkshop() {
    // The garden's X, dug with the shovel, gives the wire; the wire brings power to the workshop.
    ASSERT_NO_FATAL_FAILURE(Back("HomeHallwayCloset"));
    ASSERT_NO_FATAL_FAILURE(Back("HomeHallway"));
    ASSERT_NO_FATAL_FAILURE(Walk("RightArrow", {"HomeLivingRoom", "HomeKitchen", "HomeGarden"}));
    world.StepSeconds(1.3);
    ASSERT_NO_FATAL_FAILURE(Select("Shovel"));
    ASSERT_NO_FATAL_FAILURE(TapCollider("DigSpot/XMarkSpot/XMark"));
    ASSERT_NO_FATAL_FAILURE(Wait("GardenDug"));
    // TapCollider does not wait for its target: it fails at once if the wire is not active yet.
    // These two frames let it appear after the digging.
    world.Step(2);
    ASSERT_NO_FATAL_FAILURE(TapCollider("WireSpot/GardenWire/ElectricityWire"));
    ASSERT_NO_FATAL_FAILURE(Wait("ElectricityWireFound"));
    ASSERT_NO_FATAL_FAILURE(Walk("LeftArrow", {"HomeKitchen", "HomeLivingRoom", "HomeHallway", "HomeWorkshop"}));
    ASSERT_NO_FATAL_FAILURE(Select("ElectricityWire"));
    ASSERT_NO_FATAL_FAILURE(TapCollider("Socket/SocketSpot/Socket"));
    ASSERT_NO_FATAL_FAILURE(Wait("PowerConnected"));

    // The fuse box: each wire to its terminal, then the buttons to green, red, green, green, red.
    ASSERT_NO_FATAL_FAILURE(Go("FuseBox", "HomeWorkshopFuseBox"));
    for (const auto& [wire, terminal] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {0, 2}}) {
        pointer.DragWorld(At("FusePuzzle/WiresGame/WireGame/Wires/Wire" + std::to_string(wire)),
                          At("FusePuzzle/WiresGame/WireGame/Terminals/Terminal" + std::to_string(terminal)), 6);
        world.StepSeconds(0.3);
    }
    ASSERT_NO_FATAL_FAILURE(Wait("WiresConnected"));
    world.StepSeconds(1);
    // Counted from 0, the green places in the pattern above are 0, 2 and 3, and just these are
    // tapped. Buttons 1 and 4, the red ones, are left alone.
    for (int button : {0, 2, 3}) {
        ASSERT_NO_FATAL_FAILURE(TapCollider("FusePuzzle/WiresSolved/ButtonSpot/ButtonsGame/ButtonGame/Buttons/Button" + std::to_string(button)));
        world.StepSeconds(0.5);
    }
    ASSERT_NO_FATAL_FAILURE(Wait("WireButtonsSolved"));
    ASSERT_NO_FATAL_FAILURE(Back("HomeWorkshop"));

}

void HomeRoad::PlayTheLivingRoomAndTheWorkshop() {
    // The television, tuned by its slider and knob, shows the metronome's mark when panned.
    ASSERT_NO_FATAL_FAILURE(Walk("RightArrow", {"HomeHallway", "HomeLivingRoom"}));
    ASSERT_NO_FATAL_FAILURE(Go("Tv", "HomeLivingTv"));
    TurnAround(At("Television/Screen/Knob"), 90, -90);
    {
        const Engine::Vector3 slider = At("Television/Screen/Slider");
        const float left = At("Television/Screen/SliderLeft").x;
        const float right = At("Television/Screen/SliderRight").x;
        // Puts the slider at 70% of its track, keeping its height. With ends at -2 and 3, the
        // target would be -2 + 5 * 0.7 = 1.5.
        pointer.DragWorld(slider, {left + (right - left) * 0.7f, slider.y, slider.z}, 4);
    }
    ASSERT_NO_FATAL_FAILURE(Wait("ScreenTuned"));
    world.StepSeconds(0.5);
    // The arrow is held down for three seconds, not tapped, to pan the picture.
    pointer.PressAtWorld(At("Television/Screen/ArrowRight"));
    world.StepSeconds(3);
    pointer.Release();
    world.Step();
    ASSERT_NO_FATAL_FAILURE(Back("HomeLivingRoom"));

    // The metronome's weight on the third mark, the bar left swinging.
    ASSERT_NO_FATAL_FAILURE(Go("Metronome", "HomeLivingMetronome"));
    {
        const Engine::Vector3 weight = At("Metronome/Bar/Weight");
        pointer.DragWorld(weight, {weight.x, At("Metronome/Bar/MarkThird").y + 0.1f, weight.z}, 4);
        world.StepSeconds(0.5);
        const auto& bar = Find("Metronome/Bar")->GetTransform();
        // The grip is given in the bar's local space, so it lies on the bar even when it is
        // tilted. The target below is in world axes, 2.5 to the left and 4 up from the bar's
        // position, about 32 degrees off the vertical. Holding it there for 40 frames before the
        // release lets the bar follow.
        pointer.PressAtWorld(bar.TransformPoint({0, 4, 0}));
        world.Step();
        pointer.MoveToWorld(bar.Position() + Engine::Vector3{-2.5f, 4, 0});
        world.Step(40);
        pointer.Release();
        world.StepSeconds(0.5);
    }
    ASSERT_NO_FATAL_FAILURE(Back("HomeLivingRoom"));

    // The ball run, then the wood blocks and the chest key.
    ASSERT_NO_FATAL_FAILURE(Walk("LeftArrow", {"HomeHallway", "HomeWorkshop"}));
    ASSERT_NO_FATAL_FAILURE(Go("BallRun", "HomeWorkshopBallRun"));
    // The ball run needs no touch beyond entering its scene, only more time than the default 5
    // seconds.
    ASSERT_NO_FATAL_FAILURE(Wait("BallRunDone", 20));
    world.StepSeconds(1.2);
    ASSERT_NO_FATAL_FAILURE(Back("HomeWorkshop"));
    ASSERT_NO_FATAL_FAILURE(Go("WoodBoard", "HomeWorkshopWood"));
    for (const auto& [block, square] : std::vector<std::pair<std::string, std::string>>{
             {"Pine", "Square22"}, {"Oak", "Square31"}, {"Beech", "Square32"}}) {
        pointer.DragWorld(At("WoodBlocks/WoodBoard/Blocks/" + block), At("WoodBlocks/WoodBoard/Squares/" + square), 5);
    }
    ASSERT_NO_FATAL_FAILURE(Wait("WoodBlocksSolved"));
    world.StepSeconds(1);
    TapObject("ChestKey");
    ASSERT_NO_FATAL_FAILURE(Wait("PICKED_UP_CHEST_KEY"));
    ASSERT_NO_FATAL_FAILURE(Back("HomeWorkshop"));

}

void HomeRoad::OpenTheChest() {
    // The chest, and the album inside it.
    ASSERT_NO_FATAL_FAILURE(Arrow("RightArrow", "HomeHallway"));
    ASSERT_NO_FATAL_FAILURE(Go("Chest", "HomeHallwayChest"));
    ASSERT_NO_FATAL_FAILURE(Select("ChestKey"));
    TapObject("Lock");
    ASSERT_NO_FATAL_FAILURE(Wait("OPENED_CHEST"));
    ASSERT_NE(Find("Chest/ChestOpen/PhotoAlbum"), nullptr);
    TapObject("PhotoAlbum");
    // The album takes two taps, with a second between them; the return to the hub is expected only
    // after the second.
    world.StepSeconds(1);
    TapObject("PhotoAlbum");
    ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
}

// Also between room scenes, where the game controller binds no story.
bool HomeRoad::Reached(const std::string& checkpoint) {
    // Asks for this story's progress by name, where the base class's Reached goes through the game
    // controller. Wait can therefore go on polling while a scene changes.
    return Game::PlayerProgressServiceProvider::Instance().GetInstance(Home, HomeStory)->HasReached(checkpoint);
}

// A hotspot, or an arrow of the in-room interface, then the room scene it leads to.
void HomeRoad::Go(const std::string& hotspot, const std::string& engineScene) {
    TapObject(hotspot);
    ASSERT_TRUE(Reaches(engineScene)) << hotspot << " -> " << ActiveScene();
}

void HomeRoad::Arrow(const std::string& arrow, const std::string& engineScene) {
    // A short pause before the tap lets the interface settle after whatever the previous move set
    // off.
    world.StepSeconds(0.2);
    TapUi(arrow);
    ASSERT_TRUE(Reaches(engineScene)) << arrow << " -> " << ActiveScene();
}

// The list names the rooms entered, in order, without the one the walk starts from. Each is
// checked before the next tap, so a failure names the first room missed.
void HomeRoad::Walk(const std::string& arrow, std::initializer_list<const char*> engineScenes) {
    for (const char* scene : engineScenes) ASSERT_NO_FATAL_FAILURE(Arrow(arrow, scene));
}

// Taps the place of the inventory bar that holds the item.
void HomeRoad::Select(const std::string& item) {
    ASSERT_NO_FATAL_FAILURE(SelectItem(item));
    // SelectItem only taps the slot; asking the inventory afterwards shows that the tap led to a
    // selection.
    ASSERT_TRUE(Controller().InventoryService()->SelectedItem().has_value()) << item;
}

void HomeRoad::Pour(const std::string& tap, int drops) {
    for (int i = 0; i < drops; ++i) {
        TapObject(tap);
        world.StepSeconds(0.9);
    }
}

void HomeRoad::Wait(const std::string& checkpoint, double seconds) {
    // The condition is tested before the first step, so a checkpoint reached earlier passes at
    // once. The extra frame afterwards gives the scene a chance to react before the next move.
    ASSERT_TRUE(StepUntil([&] { return Reached(checkpoint); }, seconds)) << checkpoint;
    world.Step();
}

Engine::Vector3 HomeRoad::At(const std::string& path) {
    Engine::GameObject* object = Find(path);
    // EXPECT is used because gtest's ASSERT macros need a function returning void. A missing
    // object marks the test as failed, but the road goes on with the origin as its position.
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetTransform().Position() : Engine::Vector3{};
}

// Drags round a centre from `fromAngle` by `degrees` (negative: clockwise), 10 degrees a step.
void HomeRoad::TurnAround(const Engine::Vector3& centre, float fromAngle, float degrees) {
    const auto at = [&](float angle) {
        const float radians = angle * Engine::Mathf::Deg2Rad;
        return centre + Engine::Vector3{0.5f * std::cos(radians), 0.5f * std::sin(radians), 0};
    };
    pointer.PressAtWorld(at(fromAngle));
    world.Step();
    // Rounds up so that no step exceeds 10 degrees: 730 gives 73 steps, 95 would give 10 steps of
    // 9.5. The path has to be walked, since its end alone cannot tell a turn of -730 from one of
    // -10. Zero degrees gives no steps, just a press and a release.
    const int steps = static_cast<int>(std::ceil(std::abs(degrees) / 10));
    for (int i = 1; i <= steps; ++i) {
        pointer.MoveToWorld(at(fromAngle + degrees * static_cast<float>(i) / static_cast<float>(steps)));
        world.Step();
    }
    pointer.Release();
    world.Step();
}

// The honey board: each falling shape is steered with the arrow keys onto the targets, from
// the right, until the board is won.
void HomeRoad::PlayHoney() {
    const auto* root = Find("HoneySpot/HoneyGame/Board")->GetComponent<Game::HomeTetrisHoneyRoot>();
    // One column is served at a time. Shapes are steered to it until the count of reached targets
    // changes, for at most 20 shapes; once the board is won, the remaining columns fall through
    // without a move.
    for (int column : {6, 4, 2, 0}) {
        const auto before = root->TargetPositionsReached().size();
        for (int drops = 0; drops < 20 && !Reached("HoneySolved") && root->TargetPositionsReached().size() == before &&
                            !root->HasWon();
             ++drops) {
            Game::HomeTetrisHoneyShape* shape = nullptr;
            ASSERT_TRUE(StepUntil([&] {
                const auto& shapes = root->InstantiatedShapes();
                // The newest shape is the last in the list. It can be steered only once it exists
                // and is enabled, so both are awaited.
                shape = shapes.empty() ? nullptr : shapes.back().Get();
                return shape && shape->Enabled();
            }));
            // The shape may be destroyed while frames are stepped. The handle then gives null, and
            // it is asked before each use of the raw pointer.
            const Engine::Handle<Game::HomeTetrisHoneyShape> handle(shape);
            // The shape's left edge is XCounter plus nothing but its own offset: XCounter - minX
            // is compared with the column. At XCounter 5 and minX 1 it stands at 4, so column 6
            // takes two presses to the right. The cap of 12 ends the steering if the shape cannot
            // get there.
            for (int moves = 0; moves < 12 && handle.Get() && shape->XCounter() - shape->minX != column; ++moves) {
                pointer.PressKey(shape->XCounter() - shape->minX < column ? Engine::Key::RightArrow : Engine::Key::LeftArrow);
                world.Step();
            }
            // A shape that is gone or disabled has finished falling; only then is the next one
            // looked for, so the same shape is not steered twice.
            ASSERT_TRUE(StepUntil([&] { return !handle.Get() || !handle->Enabled(); }, 15));
        }
    }
    // Needs no wrapper as the last statement: a failure here is caught by the one around PlayHoney
    // in the kitchen.
    Wait("HoneySolved");
}
