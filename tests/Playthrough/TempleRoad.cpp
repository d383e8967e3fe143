/*
 * Plays the Temple story from an ordered table of member functions that move the pointer, step the
 * game world and wait for the game itself to report the result. FromTheHub enters the gate and
 * runs the table, and the steps share the player's room, the inventory and the story's
 * checkpoints, so a later step relies on what earlier ones collected and opened. Room changes go
 * through Into, Arrow and Arrives, items through PickUp and Use, and progress through Wait. A
 * fatal gtest assertion returns only from the function it stands in, so calls are wrapped in
 * ASSERT_NO_FATAL_FAILURE to carry the stop up to the caller.
 */
#include "tests/Playthrough/TempleRoad.h"

#include "Chapters/Chapter10/Stories/TempleStory/Bags/BagBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleFireBellow.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleLightTheFire.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bells/TempleBell.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbol.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbols.h"
#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrick.h"
#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeHexagon.h"
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathPuzzleControllerBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Scope/ScopeControllerBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemFaceBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemSegmentBehaviour.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "GameController/Inventory/InventoryService.h"

#include <algorithm>
#include <utility>

// The order is a dependency chain, not just a listing: the hammer from the leaves opens the bell
// cage, the match box behind the small bell door lights the fire pit, and the dagger, shell,
// feather and ring go into the totem's doors near the end. A step moved ahead of the one that
// yields its item fails when it selects that item.
const std::vector<TempleRoad::Step>& TempleRoad::Steps() {
    static const std::vector<Step> steps = {
        {"the dagger the rope brings down at the gate", &TempleRoad::TakeTheDagger},
        {"the lianas open the leaves over the bell hammer", &TempleRoad::OpenTheLeaves},
        {"the path board opens the gate", &TempleRoad::SolveThePathBoard},
        {"the bell cage and the bells", &TempleRoad::OpenTheCageAndRingTheBells},
        {"the axe in the courtyard's niche", &TempleRoad::TakeTheAxe},
        {"the tree, the bat's branch and the sawmill", &TempleRoad::FellTheTreeShakeTheBranchAndSawTheLog},
        {"the boar's tusks", &TempleRoad::TurnTheBoarsTusks},
        {"the drawer's note, the direction plates and the bags", &TempleRoad::ReadTheNotePointThePlatesAndHangTheBags},
        {"the scope's nests and the sack", &TempleRoad::ShootTheNestsAndSpringTheTrap},
        {"the figurines and the duck's emerald half", &TempleRoad::GatherTheFigurinesAndTheDucksHalf},
        {"the fire pit and the ring", &TempleRoad::MeltTheRingFree},
        {"the shrine's idols", &TempleRoad::PutTheIdolsInTheUrnsOrder},
        {"the bird house and the feather", &TempleRoad::OpenTheBirdHouseAndTakeTheFeather},
        {"the figurines weighed", &TempleRoad::WeighTheFigurines},
        {"the door bricks", &TempleRoad::PressTheDoorBricks},
        {"the snake hexagons", &TempleRoad::TurnTheHexagons},
        {"the gem wall", &TempleRoad::PressTheGems},
        {"the totem", &TempleRoad::OpenTheTotem},
        {"the emerald and the statue", &TempleRoad::CombineTheEmeraldAndEndTheStory},
    };
    return steps;
}

void TempleRoad::FromTheHub() {
    ASSERT_NO_FATAL_FAILURE(Play(Temple, "TempleGate"));
    // The trace adds the step's name to a failure raised inside it, however deep in the helpers,
    // and the assertion ends the road at the first broken step, since the later ones would start
    // from the wrong room or without their items.
    for (const Step& step : Steps()) {
        SCOPED_TRACE(step.name);
        ASSERT_NO_FATAL_FAILURE((this->*step.play)());
    }
}

// The bats fly off and the rope falls with the dagger within the entry fade.
void TempleRoad::TakeTheDagger() {
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); }));
    // Two more updates after the animation, because the click barrier lifts only in the update
    // after its end and a tap before that would be lost.
    world.Step(2);
    // Tapped directly and not through PickUp, whose path has the form "<pickup>Pickup/<item>";
    // here the dagger hangs deeper, under the rope.
    ASSERT_NO_FATAL_FAILURE(TapCollider("DaggerPickup/DaggerPickup/Rope/Dagger"));
    ASSERT_TRUE(StepUntil([] { return Owns("Dagger"); }, 3));
    ASSERT_NO_FATAL_FAILURE(Wait("PICKED_UP_DAGGER"));
}

// Both lianas down past their stops: each opens its own leaf further than it closes the other.
void TempleRoad::OpenTheLeaves() {
    ASSERT_NO_FATAL_FAILURE(Into("LianasSpot", "Lianas"));
    const std::string lianas = "Lianas/LianaPuzzle/Puzzle/Lianas/";
    for (const auto& [liana, y] : std::vector<std::pair<const char*, float>>{
             {"Liana1", -1.0f}, {"Liana2", -1.0f}}) {
        // The position is read just before its own drag, and x is kept so that the pull is
        // straight along y.
        const Engine::Vector3 at = PositionOf(lianas + liana);
        pointer.DragWorld(at, {at.x, y, 0}, 12);
    }
    ASSERT_NO_FATAL_FAILURE(Wait("OPENED_LEAVES"));
    ASSERT_NO_FATAL_FAILURE(PickUp("Hammer", "BellHammer"));
    ASSERT_NO_FATAL_FAILURE(Back("Gate"));
}

// The circle up to the bend and on to the west node; the left turn joins the disc's track
// to it; then on through the east node to the finish. The gate opens into the courtyard.
void TempleRoad::SolveThePathBoard() {
    ASSERT_NO_FATAL_FAILURE(Into("PathBoardSpot", "PathBoard"));
    const std::string board = "PathBoard/PathBoardPuzzle/";
    // Moves the pressed pointer and keeps it there without letting go, so several calls in a row
    // make one drag with bends in it. The frames give the dragged piece time to follow before the
    // next target is set.
    const auto hold = [&](const Engine::Vector3& target, int frames) {
        pointer.MoveToWorld(target);
        pointer.Hold(frames);
    };
    pointer.PressAtWorld(PositionOf(board + "CircleParent/Circle"));
    // Aims 3 units above the bend and not at it, then turns to x = 8; the press from the line
    // before lasts through both holds until the release.
    hold(PositionOf(board + "Nodes/Bend") + Engine::Vector3{0, 3, 0}, 90);
    hold({8, 0, 0}, 90);
    pointer.ReleaseAtWorld({8, 0, 0});
    world.Step();
    TapCollider(board + "LeftButton");
    auto* controller = Get<Game::PathPuzzleControllerBehaviour>(board + "Controller");
    ASSERT_NE(controller, nullptr);
    // Two waits in this order: a wait for IDLE alone could be met before the turn has begun, and
    // the next drag would then start while the track is still moving.
    ASSERT_TRUE(StepUntil([&] { return controller->State() == Game::PathPuzzleState::ROTATING; }));
    ASSERT_TRUE(StepUntil([&] { return controller->State() == Game::PathPuzzleState::IDLE; }));
    // A second drag, from the west node this time, as the circle was left there by the first. It
    // passes through x = 8, goes on to 3 units above the finish and is let go on the finish
    // itself.
    pointer.PressAtWorld(PositionOf(board + "Nodes/West"));
    hold({8, 0, 0}, 120);
    const Engine::Vector3 finish = PositionOf(board + "Nodes/Finish");
    hold(finish + Engine::Vector3{0, 3, 0}, 120);
    pointer.ReleaseAtWorld(finish);
    ASSERT_NO_FATAL_FAILURE(Wait("SOLVED_PATH_BOARD"));
    ASSERT_NO_FATAL_FAILURE(Arrives("Gate"));
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); }));
    // Solving the board brings the player back to the gate by the game's own move, so the door is
    // entered from there and no Back is needed.
    ASSERT_NO_FATAL_FAILURE(Into("TempleDoor", "Courtyard"));
}

// The hammer opens the cage; bells 1 and 2 open the small door with the match box behind
// it, bells 3 and 4 the large one.
void TempleRoad::OpenTheCageAndRingTheBells() {
    ASSERT_NO_FATAL_FAILURE(Arrow("LeftArrow", "BellTower"));
    ASSERT_NO_FATAL_FAILURE(Use("BellHammer", "BellCage/CageClosed/Cage", "OPENED_BELL_CAGE"));
    // The lambda returns void so that it can hold ASSERT macros, and its calls are wrapped like
    // those of the member functions. It waits for the struck bell to come to rest before the next
    // one is rung.
    const auto ring = [&](int n) {
        const std::string path = "BellPuzzle/Bells/Bell" + std::to_string(n);
        auto* bell = Get<Game::TempleBell>(path);
        ASSERT_NE(bell, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapUntil(path, [&] { return !bell->IsAnimating(); }, path));
    };
    ASSERT_NO_FATAL_FAILURE(ring(1));
    ASSERT_NO_FATAL_FAILURE(ring(2));
    ASSERT_NO_FATAL_FAILURE(Wait("RANG_SMALL_BELLS"));
    // Taken between the two pairs of bells, once the first checkpoint has shown that the small
    // door is open; MeltTheRingFree needs it later.
    ASSERT_NO_FATAL_FAILURE(PickUp("MatchBox", "MatchBox"));
    ASSERT_NO_FATAL_FAILURE(ring(3));
    ASSERT_NO_FATAL_FAILURE(ring(4));
    ASSERT_NO_FATAL_FAILURE(Wait("RANG_BELLS"));
    ASSERT_NO_FATAL_FAILURE(Arrow("RightArrow", "Courtyard"));
}

// The bells have opened the niche.
void TempleRoad::TakeTheAxe() { ASSERT_NO_FATAL_FAILURE(PickUp("Axe", "Axe")); }

// The axe fells the tree; the branch the last bat flew to drops the shell when
// shaken; the sawmill cuts the tree's log into planks over the ravine.
void TempleRoad::FellTheTreeShakeTheBranchAndSawTheLog() {
    ASSERT_NO_FATAL_FAILURE(Arrow("TopArrow", "Jungle"));
    ASSERT_NO_FATAL_FAILURE(Use("Axe", "Tree/TreeStanding/Tree", "CUT_TREE"));
    ASSERT_NO_FATAL_FAILURE(PickUp("Log", "Log"));
    ASSERT_NO_FATAL_FAILURE(TapCollider("BatBranch"));
    // The shell has no checkpoint to wait for here, so its object turning up in the scene is the
    // sign that it has dropped and that PickUp has something to tap.
    ASSERT_TRUE(StepUntil([&] { return Find("ShellPickup/ShellPickup/Shell") != nullptr; })) << "the shell drops";
    ASSERT_NO_FATAL_FAILURE(PickUp("Shell", "Shell"));
    ASSERT_NO_FATAL_FAILURE(Use("Log", "Sawmill/SawmillWaiting/Sawmill", "SAWED_LOG"));
    ASSERT_NO_FATAL_FAILURE(Into("Ravine", "CabinFront"));
}

// The tusks, from 1, 0, 2 and 4 to 3, 2, 0 and 1; the open door leads into the cabin.
void TempleRoad::TurnTheBoarsTusks() {
    // Eight taps in total, given as a count for each tusk; the list runs 1, 3, 2, 4 and not in the
    // order of the names.
    for (const auto& [tooth, taps] : std::vector<std::pair<const char*, int>>{{"Tooth1", 2}, {"Tooth3", 1}, {"Tooth2", 2}, {"Tooth4", 3}}) {
        for (int tap = 0; tap < taps; ++tap) ASSERT_NO_FATAL_FAILURE(TapCollider(std::string("Boar/BoarTeeth/Head/") + tooth));
    }
    ASSERT_NO_FATAL_FAILURE(Wait("SOLVED_BOAR_TEETH"));
    ASSERT_NO_FATAL_FAILURE(Arrives("Cabin"));
}

// The note in the top drawer gives the door bricks' order; the plates chained 1, 2, 3, 5,
// 4; the bags to their heights.
void TempleRoad::ReadTheNotePointThePlatesAndHangTheBags() {
    ASSERT_NO_FATAL_FAILURE(TapCollider("Drawers/TopDrawer/Closed"));
    // One update between the taps, as the note lies under the drawer's Opened object while the
    // first tap goes to its Closed one.
    world.Step();
    ASSERT_NO_FATAL_FAILURE(TapCollider("Drawers/TopDrawer/Opened/Note"));
    world.StepSeconds(4);
    // A plate's number stands in the list once for each tap it gets: plate 1 twice, plate 2 three
    // times, plates 3 and 4 once and plate 5 twice, nine taps in all.
    for (int plate : {1, 4, 1, 2, 2, 2, 3, 5, 5}) {
        pointer.TapAtWorld(PositionOf("DirectionPlates/PlateBoard/Board/Plate" + std::to_string(plate)));
    }
    ASSERT_NO_FATAL_FAILURE(Wait("SOLVED_DIRECTION_PLATES"));
    for (const auto& [bag, moves] : std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 2}}) {
        const std::string path = "Bags/Bag" + std::to_string(bag);
        auto* behaviour = Get<Game::BagBehaviour>(path);
        ASSERT_NE(behaviour, nullptr);
        for (int move = 0; move < moves; ++move) {
            // A bag must be back in IDLE before its next tap, so its two moves are played one
            // after the other and not on top of each other.
            ASSERT_NO_FATAL_FAILURE(TapUntil(path, [&] { return behaviour->State() == Game::BagBehaviour::BagState::IDLE; }, path));
        }
    }
    ASSERT_NO_FATAL_FAILURE(Wait("SOLVED_BAGS"));
}

// The sack, then each nest dragged near the crosshair and shot.
void TempleRoad::ShootTheNestsAndSpringTheTrap() {
    ASSERT_NO_FATAL_FAILURE(Into("ScopeSpot", "Scope"));
    // The sack comes before the nests because the trap it springs frees the duck that
    // GatherTheFigurinesAndTheDucksHalf taps.
    ASSERT_NO_FATAL_FAILURE(TapCollider("Forest/Trap/SackTrap/Sack"));
    ASSERT_NO_FATAL_FAILURE(Wait("SPRUNG_TRAP"));
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); }));
    auto* scope = Get<Game::ScopeControllerBehaviour>("Scope");
    ASSERT_NE(scope, nullptr);
    for (int nest = 1; nest <= 3; ++nest) {
        const std::string path = "Forest/Nest" + std::to_string(nest);
        // Strokes that start inside the scope, until the nest is just beside the crosshair.
        for (int stroke = 0; stroke < 4; ++stroke) {
            // The way still to go from the nest's present place to (0.4, -0.2), measured anew for
            // each stroke. With a nest at (6, 3) it is (-5.6, -3.2), clamped to (-4.8, -3.2); if
            // the view follows the pointer one to one, the nest is then at (1.2, -0.2) and a
            // second stroke of (-0.8, 0) finishes the job.
            const Engine::Vector3 move = Engine::Vector3{0.4f, -0.2f, 0} - PositionOf(path);
            // Stops once the nest is in place, which also avoids a stroke of no length, a mere
            // press and release.
            if (Engine::Vector3::Distance(move, {}) < 1e-3f) break;
            const Engine::Vector3 step{std::clamp(move.x, -4.8f, 4.8f), std::clamp(move.y, -4.0f, 4.0f), 0};
            // Starting half a stroke back centres the drag on the origin, so the pointer stays
            // within 2.4 units sideways and 2 units up or down, inside the scope.
            const Engine::Vector3 from = step * -0.5f;
            pointer.DragWorld(from, from + step, 8);
        }
        pointer.TapAtWorld({0.3f, 1.8f, 0});
        ASSERT_NO_FATAL_FAILURE(Wait("SHOT_NEST_" + std::to_string(nest)));
        // The checkpoint can come before the scope has finished with the shot; the next nest can
        // be dragged only in the MOVING state.
        ASSERT_TRUE(StepUntil([&] { return scope->State() == Game::GunState::MOVING; })) << path;
    }
    ASSERT_NO_FATAL_FAILURE(Back("Cabin"));
}

// The figurines the shots brought down, and the duck the trap freed drops its half.
void TempleRoad::GatherTheFigurinesAndTheDucksHalf() {
    // The way back to the jungle takes two rooms, from the cabin to its front and from there by
    // the left arrow.
    ASSERT_NO_FATAL_FAILURE(Back("CabinFront"));
    ASSERT_NO_FATAL_FAILURE(Arrow("LeftArrow", "Jungle"));
    for (int n = 1; n <= 3; ++n) {
        const std::string figurine = "Figurine" + std::to_string(n);
        ASSERT_NO_FATAL_FAILURE(PickUp(figurine, figurine));
    }
    ASSERT_NO_FATAL_FAILURE(TapCollider("Duck/DuckFree/Duck"));
    ASSERT_NO_FATAL_FAILURE(Wait("DUCK_DROPPED_HALF"));
    // Kept in the inventory until CombineTheEmeraldAndEndTheStory, where it joins the half from
    // the totem.
    ASSERT_NO_FATAL_FAILURE(PickUp("EmeraldHalfB", "EmeraldHalfB"));
    ASSERT_NO_FATAL_FAILURE(Back("Courtyard"));
}

// The match box lights the embers; the bellows, right, left and low, blow the fire up and
// it melts the wax off the ring.
void TempleRoad::MeltTheRingFree() {
    ASSERT_NO_FATAL_FAILURE(Into("FirePitSpot", "FirePit"));
    ASSERT_NO_FATAL_FAILURE(Use("MatchBox", "FirePlace/FireCold/Pit", "LIT_MATCH_BOX"));
    const std::string fire = "FirePlace/Bellows/Fire";
    auto* root = Get<Game::TempleLightTheFire>(fire);
    ASSERT_NE(root, nullptr);
    for (const char* name : {"RightBellows", "LeftBellows", "LowBellows"}) {
        const std::string path = fire + "/BellowsSet/" + name;
        auto* bellows = Get<Game::TempleFireBellow>(path);
        ASSERT_NE(bellows, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapUntil(
            path, [&] { return Reached("LIT_FIRE") || (!bellows->IsAnimating() && !root->IsScaling()); }, path));
    }
    ASSERT_NO_FATAL_FAILURE(Wait("LIT_FIRE"));
    // Melting gets up to 10 seconds instead of the default 5, counted from the moment the fire is
    // lit.
    ASSERT_NO_FATAL_FAILURE(Wait("MELTED_RING", 10));
    ASSERT_NO_FATAL_FAILURE(PickUp("Ring", "Ring"));
    ASSERT_NO_FATAL_FAILURE(Back("Courtyard"));
}

// The idols, snake, sun and moon, swapped into the order of the urns' symbols: sun, moon,
// snake.
void TempleRoad::PutTheIdolsInTheUrnsOrder() {
    ASSERT_NO_FATAL_FAILURE(Into("ShrineSpot", "Shrine"));
    world.StepSeconds(1);
    // Two swaps are enough. From snake, sun, moon, the sun dropped on pedestal 0 gives sun, snake,
    // moon; the moon dropped on pedestal 1 then gives sun, moon, snake. The first drop lands a
    // little off the pedestal's centre, as a player's might.
    pointer.DragWorld(PositionOf("SunIdol"), PositionOf("Pedestals/Pedestal0") + Engine::Vector3{0.4f, -0.3f, 0});
    world.Step();
    pointer.DragWorld(PositionOf("MoonIdol"), PositionOf("Pedestals/Pedestal1"));
    world.Step();
    ASSERT_NO_FATAL_FAILURE(Wait("SOLVED_PEDESTALS"));
    ASSERT_NO_FATAL_FAILURE(Back("Courtyard"));
}

// The symbols the banners dissolved into, on the bird house's wheels, then the check; the
// bird lands in the open house with the feather.
void TempleRoad::OpenTheBirdHouseAndTakeTheFeather() {
    ASSERT_NO_FATAL_FAILURE(Into("BirdHouseSpot", "BirdHouse"));
    const std::string lock = "BirdHouseLock/CipherLock/";
    const std::string code = "MSBK";
    // Wheel w has to show character w of the code, so wheel 0 stops at M and wheel 3 at K. A wheel
    // that already shows its character is not tapped.
    for (int w = 0; w < 4; ++w) {
        auto* wheel = Get<Game::TempleCipherSymbols>(lock + "Lock/Wheel" + std::to_string(w));
        ASSERT_NE(wheel, nullptr);
        for (int tap = 0; tap < 6 && wheel->CurrentSymbol()->CodeCharacter() != code[static_cast<size_t>(w)]; ++tap) {
            // The object to tap is the symbol now showing, so its name is looked up again for each
            // tap; a path kept from the tap before would point at a symbol that has been turned
            // away. CanRotate tells when the wheel takes the next tap.
            ASSERT_NO_FATAL_FAILURE(TapUntil(
                lock + "Lock/Wheel" + std::to_string(w) + "/" + wheel->CurrentSymbol()->GetGameObject().Name(),
                [&] { return wheel->CanRotate(); }, "wheel " + std::to_string(w)));
        }
    }
    world.Step(2);
    ASSERT_NO_FATAL_FAILURE(TapCollider(lock + "CheckButton"));
    ASSERT_NO_FATAL_FAILURE(Wait("OPENED_BIRD_HOUSE"));
    // The game leaves for the courtyard by itself when the house opens, so the player has to go in
    // again before the bird's landing can be awaited.
    ASSERT_NO_FATAL_FAILURE(Arrives("Courtyard"));
    ASSERT_NO_FATAL_FAILURE(Into("BirdHouseSpot", "BirdHouse"));
    ASSERT_NO_FATAL_FAILURE(Wait("BIRD_LANDED"));
    ASSERT_NO_FATAL_FAILURE(PickUp("Feather", "Feather"));
    ASSERT_NO_FATAL_FAILURE(Back("Courtyard"));
}

// The figurines put down in their order, then the stone one swapped with the idol.
void TempleRoad::WeighTheFigurines() {
    ASSERT_NO_FATAL_FAILURE(Arrow("RightArrow", "Altar"));
    ASSERT_NO_FATAL_FAILURE(Into("FigurinesSpot", "Figurines"));
    for (int n = 1; n <= 3; ++n) {
        // The three share one spot and differ only in the checkpoint, so waiting for
        // PLACED_FIGURINE_1 before the second is used keeps them in order.
        ASSERT_NO_FATAL_FAILURE(Use("Figurine" + std::to_string(n), "Weighing/PlacingSpot/Spot", "PLACED_FIGURINE_" + std::to_string(n)));
    }
    const std::string row = "Weighing/WeighingRow/WeighingRow/Row/";
    // The row to weigh is a separate object from the placing spot and is waited for, since the
    // drag below needs the positions of two of its figurines.
    ASSERT_TRUE(StepUntil([&] { return Find(row + "StoneFigurine") != nullptr; }, 2));
    world.Step(2);
    pointer.DragWorld(PositionOf(row + "StoneFigurine"), PositionOf(row + "IdolFigurine") + Engine::Vector3{0.5f, 1.5f, 0});
    ASSERT_NO_FATAL_FAILURE(Wait("SOLVED_FIGURINES"));
    ASSERT_NO_FATAL_FAILURE(Arrives("Altar"));
}

// The bricks in the drawer note's order: sun, moon, snake, bird.
void TempleRoad::PressTheDoorBricks() {
    ASSERT_NO_FATAL_FAILURE(Into("DoorBricksSpot", "DoorBricks"));
    for (const char* brick : {"SunBrick", "MoonBrick", "SnakeBrick", "BirdBrick"}) {
        // Tapped by position, without waiting in between; only the checkpoint after the loop tells
        // whether the order was taken.
        pointer.TapAtWorld(PositionOf(std::string("BrickDoor/BrickDoor/Door/Bricks/") + brick));
    }
    ASSERT_NO_FATAL_FAILURE(Wait("PRESSED_DOOR_BRICKS"));
    ASSERT_NO_FATAL_FAILURE(Into("Doorway", "InnerSanctum"));
}

// Each ring tile turned until the snake's sides meet; the board leads on to the gem wall.
void TempleRoad::TurnTheHexagons() {
    ASSERT_NO_FATAL_FAILURE(Into("HexagonsSpot", "Hexagons"));
    const std::string board = "Snake/SnakeBoard/SnakeBoard/";
    // Turns needed by each tile from its starting position, eight in all. The tile must have
    // stopped turning before it is tapped again, which matters for Ring0 and Ring5 with their two
    // turns.
    for (const auto& [tile, turns] : std::vector<std::pair<std::string, int>>{
             {"Ring0", 2}, {"Ring1", 1}, {"Ring2", 1}, {"Ring3", 1}, {"Ring4", 1}, {"Ring5", 2}}) {
        auto* hexagon = Get<Game::TempleSnakeHexagon>(board + tile);
        ASSERT_NE(hexagon, nullptr);
        for (int turn = 0; turn < turns; ++turn) {
            ASSERT_NO_FATAL_FAILURE(TapUntil(board + tile, [&] { return !hexagon->IsTurning(); }, tile));
        }
    }
    ASSERT_NO_FATAL_FAILURE(Wait("SOLVED_SNAKE_HEXAGONS"));
    ASSERT_NO_FATAL_FAILURE(Arrives("GemWall"));
}

// Once the gems have flickered their order, 3, 1, 1 and 4.
void TempleRoad::PressTheGems() {
    const std::string bricks = "GemWall/GemBricks/Wall/Bricks/";
    for (const char* gem : {"Gem3", "Gem1", "Gem1", "Gem4"}) {
        const std::string path = bricks + gem;
        auto* brick = Get<Game::TempleGemBrick>(path);
        auto* animator = Get<Engine::Animator>(path);
        ASSERT_TRUE(brick && animator);
        // A brick takes taps only while its collider is enabled, so this wait sits out the
        // flickering before the first press; hence the longer limit of 10 seconds.
        ASSERT_TRUE(StepUntil([&] { return brick->ColliderEnabled(); }, 10)) << gem;
        pointer.TapAtWorld(PositionOf(path));
        // Gem1 comes twice in a row, and its second press counts as one of its own only when the
        // first has played out.
        ASSERT_TRUE(StepUntil([&] { return !animator->IsInState("Pressing"); })) << gem;
        world.Step();
    }
    ASSERT_NO_FATAL_FAILURE(Wait("SOLVED_GEM_BRICKS"));
    ASSERT_NO_FATAL_FAILURE(Back("InnerSanctum"));
}

// The segments turned to one kind of face after another, each open door given its item;
// the heart opens on the emerald half.
void TempleRoad::OpenTheTotem() {
    ASSERT_NO_FATAL_FAILURE(Into("TotemSpot", "Totem"));
    std::vector<Game::TotemSegmentBehaviour*> segments;
    for (int s = 0; s < 4; ++s) {
        segments.push_back(Get<Game::TotemSegmentBehaviour>("Totem/Segment" + std::to_string(s)));
        ASSERT_NE(segments.back(), nullptr);
    }
    // Looks at the four segments together and not just at the tapped one, so the next tap comes
    // when the whole totem is at rest and open to input.
    const auto settled = [&] {
        return std::all_of(segments.begin(), segments.end(), [](const Game::TotemSegmentBehaviour* segment) {
            return segment->State() == Game::TotemSegmentState::IDLE && segment->IsInteractable;
        });
    };
    const std::vector<std::pair<std::string, std::string>> doors = {
        {"Dagger", "PLACED_DAGGER"}, {"Shell", "PLACED_SHELL"}, {"Feather", "PLACED_FEATHER"}, {"Ring", "PLACED_RING"}};
    for (int kind = 1; kind <= 4; ++kind) {
        for (int s = 0; s < 4; ++s) {
            // The face type counts from 0 and the doors from 1, hence the added one: type 0 is
            // kind 1, which goes with Door1 and, through doors[0], with the dagger. It is a lambda
            // because the face changes with each tap.
            const auto shown = [&] { return static_cast<int>(segments[static_cast<size_t>(s)]->CurrentFace()->Type()) + 1; };
            // Four taps at most, and none when the segment already shows the wanted kind; the
            // check after the loop catches a segment that never came round to it.
            for (int tap = 0; tap < 4 && shown() != kind; ++tap) {
                ASSERT_NO_FATAL_FAILURE(TapUntil("Totem/Segment" + std::to_string(s), settled, "segment " + std::to_string(s)));
            }
            ASSERT_EQ(shown(), kind) << "segment " << s;
        }
        const auto& [item, checkpoint] = doors[static_cast<size_t>(kind - 1)];
        ASSERT_NO_FATAL_FAILURE(SelectItem(item));
        ASSERT_NO_FATAL_FAILURE(TapCollider("Totem/Door" + std::to_string(kind)));
        ASSERT_NO_FATAL_FAILURE(Wait(checkpoint));
    }
    // This checkpoint follows the fourth item, and the heart must be open before the emerald half
    // behind it can be picked up.
    ASSERT_NO_FATAL_FAILURE(Wait("TOTEM_OPENED", 10));
    ASSERT_NO_FATAL_FAILURE(PickUp("EmeraldHalfA", "EmeraldHalfA"));
    ASSERT_NO_FATAL_FAILURE(Back("InnerSanctum"));
}

// The halves into the altar's bowl make the emerald; the emerald into the statue's eye
// brings the lightning, and a tap on the glowing statue ends the story in the hub.
void TempleRoad::CombineTheEmeraldAndEndTheStory() {
    // The totem step ended in the inner sanctum, one room beyond the altar.
    ASSERT_NO_FATAL_FAILURE(Back("Altar"));
    ASSERT_NO_FATAL_FAILURE(Use("EmeraldHalfA", "Bowl/Halves/EmeraldBowl/Spot", "ADDED_HALF_A"));
    ASSERT_NO_FATAL_FAILURE(Use("EmeraldHalfB", "Bowl/Halves/EmeraldBowl/Spot", "ADDED_HALF_B"));
    ASSERT_NO_FATAL_FAILURE(Wait("COMBINED_EMERALD"));
    ASSERT_NO_FATAL_FAILURE(PickUp("Emerald", "Emerald"));
    ASSERT_NO_FATAL_FAILURE(Use("Emerald", "Statue/Socket/StatueSocket/Socket", "PLACED_EMERALD"));
    const std::string reward = "Statue/Socket/StatueReward/Reward";
    world.Step(2);
    // The first of two taps on the same object: this one sets it glowing, and only the tap made in
    // the Glowing state leads out of the story. The wait between them keeps the second from coming
    // too early.
    ASSERT_NO_FATAL_FAILURE(TapCollider(reward));
    auto* animator = Get<Engine::Animator>(reward);
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(StepUntil([&] { return animator->IsInState("Glowing"); }, 2));
    ASSERT_NO_FATAL_FAILURE(TapCollider(reward));
    // The story ends in the hub's scene, whose name lacks the "Temple" prefix that Arrives puts in
    // front, so Reaches is called directly.
    ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
}

// Looks the story up by chapter and name in the progress provider instead of asking the
// controller, so Wait can go on polling while one room gives way to the next.
bool TempleRoad::Reached(const std::string& checkpoint) {
    return Game::PlayerProgressServiceProvider::Instance().GetInstance(Temple, TempleStory)->HasReached(checkpoint);
}

// Goes through the current controller's inventory, unlike Reached, so it is meant for use inside a
// room.
bool TempleRoad::Owns(const std::string& item) { return Controller().InventoryService()->HasItem(item); }

// The arrow belongs to the interface and not to the room, hence TapUi where Into uses TapCollider.
// A tap that has no effect shows up as a failed arrival, with the arrow's name in the message.
void TempleRoad::Arrow(const std::string& arrow, const std::string& roomScene) {
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); })) << "still animating before " << arrow;
    world.StepSeconds(0.2);
    TapUi(arrow);
    ASSERT_NO_FATAL_FAILURE(Arrives(roomScene)) << arrow;
}

void TempleRoad::Into(const std::string& hotspot, const std::string& roomScene) {
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); })) << "still animating before " << hotspot;
    world.Step(2);  // the click barrier lifts in the update after an animation's end
    TapCollider(hotspot);
    ASSERT_NO_FATAL_FAILURE(Arrives(roomScene)) << hotspot;
}

// Takes the short room name and adds the prefix, so "Gate" stands for the scene "TempleGate";
// passing the full name would double it. On failure the message also gives the scene the player is
// really in.
void TempleRoad::Arrives(const std::string& roomScene) {
    ASSERT_TRUE(Reaches("Temple" + roomScene)) << roomScene << ", not " << ActiveScene();
}

// With pickup "Hammer" and item "BellHammer" the tapped path is "HammerPickup/BellHammer"; the two
// names differ when the puzzle is not named after its item. Success is judged by the inventory,
// within 3 seconds, and not by the tap.
void TempleRoad::PickUp(const std::string& pickup, const std::string& item) {
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); })) << "still animating before " << item;
    world.Step(2);
    TapCollider(pickup + "Pickup/" + item);
    ASSERT_TRUE(StepUntil([&] { return Owns(item); }, 3)) << item;
    world.StepSeconds(0.5);
}

void TempleRoad::Wait(const std::string& checkpoint, double seconds) {
    ASSERT_TRUE(StepUntil([&] { return Reached(checkpoint); }, seconds)) << checkpoint;
    // One more update after the checkpoint, so that objects which react to it have a turn before
    // the caller taps them.
    world.Step();
}

// Returns a value, and gtest's ASSERT macros work only in void functions, so a missing object is
// recorded with EXPECT and the origin is returned. The caller carries on with that point, and the
// test still fails.
Engine::Vector3 TempleRoad::PositionOf(const std::string& path) {
    Engine::GameObject* object = Find(path);
    EXPECT_NE(object, nullptr) << path << " in " << ActiveScene();
    return object ? object->GetTransform().Position() : Engine::Vector3{};
}

// Taps once and then only steps the world until done holds; it does not tap again. The text in
// what serves just the failure message.
void TempleRoad::TapUntil(const std::string& path, const std::function<bool()>& done, const std::string& what) {
    ASSERT_NO_FATAL_FAILURE(TapCollider(path));
    ASSERT_TRUE(StepUntil(done)) << what;
}

// The order matters: the item is selected first, so that the tap on the object is made with it in
// hand. The checkpoint gets 10 seconds, twice the default, as the object may play an animation
// before it is reached.
void TempleRoad::Use(const std::string& item, const std::string& path, const std::string& checkpoint) {
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); })) << "still animating before " << item;
    world.Step(2);
    ASSERT_NO_FATAL_FAILURE(SelectItem(item));
    ASSERT_NO_FATAL_FAILURE(TapCollider(path));
    ASSERT_NO_FATAL_FAILURE(Wait(checkpoint, 10));
}
