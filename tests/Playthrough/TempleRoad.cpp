#include "tests/Playthrough/TempleRoad.h"

#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/PathPuzzleControllerBehaviour.h"
#include "Engine/Core/Transform.h"
#include "GameController/Inventory/InventoryService.h"

const std::vector<TempleRoad::Step>& TempleRoad::Steps() {
    static const std::vector<Step> steps = {
        {"the dagger by the gate", &TempleRoad::TakeTheDagger},
        {"the lianas open the leaves over the bell hammer", &TempleRoad::OpenTheLeaves},
        {"the path board opens the gate", &TempleRoad::SolveThePathBoard},
    };
    return steps;
}

void TempleRoad::FromTheHub() {
    ASSERT_NO_FATAL_FAILURE(Play(Temple, "TempleGate"));
    ASSERT_NO_FATAL_FAILURE(FromTheGate());
}

void TempleRoad::FromTheGate() {
    for (const Step& step : Steps()) {
        SCOPED_TRACE(step.name);
        ASSERT_NO_FATAL_FAILURE((this->*step.play)());
    }
}

// Row 1.
void TempleRoad::TakeTheDagger() { ASSERT_NO_FATAL_FAILURE(PickUp("Dagger", "Dagger")); }

// Row 2: liana 1 down to open leaf A, back up past its reserve, liana 2 all the way, and liana 1
// again, so that both leaves stand open.
void TempleRoad::OpenTheLeaves() {
    ASSERT_NO_FATAL_FAILURE(Into("LianasSpot", "Lianas"));
    const std::string lianas = "Lianas/LianaPuzzle/Puzzle/Lianas/";
    for (const auto& [liana, y] : std::vector<std::pair<const char*, float>>{
             {"Liana1", -0.5f}, {"Liana1", 0.0f}, {"Liana1", 0.5f}, {"Liana2", -2.5f}, {"Liana1", 0.2f}}) {
        const Engine::Vector3 at = PositionOf(lianas + liana);
        pointer.DragWorld(at, {at.x, y, 0}, 12);
    }
    ASSERT_NO_FATAL_FAILURE(Wait("OPENED_LEAVES"));
    ASSERT_NO_FATAL_FAILURE(PickUp("Hammer", "BellHammer"));
    ASSERT_NO_FATAL_FAILURE(Back("Gate"));
}

// Row 3: the circle up to the bend and on to the west node; the left turn joins the disc's track
// to it; then on through the east node to the finish. The gate opens into the courtyard.
void TempleRoad::SolveThePathBoard() {
    ASSERT_NO_FATAL_FAILURE(Into("PathBoardSpot", "PathBoard"));
    const std::string board = "PathBoard/PathBoardPuzzle/";
    const auto hold = [&](const Engine::Vector3& target, int frames) {
        pointer.MoveToWorld(target);
        pointer.Hold(frames);
    };
    pointer.PressAtWorld(PositionOf(board + "CircleParent/Circle"));
    hold(PositionOf(board + "Nodes/Bend") + Engine::Vector3{0, 3, 0}, 90);
    hold({8, 0, 0}, 90);
    pointer.ReleaseAtWorld({8, 0, 0});
    world.Step();
    TapCollider(board + "LeftButton");
    auto* controller = Find(board + "Controller")->GetComponent<Game::PathPuzzleControllerBehaviour>();
    ASSERT_TRUE(StepUntil([&] { return controller->State() == Game::PathPuzzleState::ROTATING; }));
    ASSERT_TRUE(StepUntil([&] { return controller->State() == Game::PathPuzzleState::IDLE; }));
    pointer.PressAtWorld(PositionOf(board + "Nodes/West"));
    hold({8, 0, 0}, 120);
    const Engine::Vector3 finish = PositionOf(board + "Nodes/Finish");
    hold(finish + Engine::Vector3{0, 3, 0}, 120);
    pointer.ReleaseAtWorld(finish);
    ASSERT_NO_FATAL_FAILURE(Wait("SOLVED_PATH_BOARD"));
    ASSERT_NO_FATAL_FAILURE(Arrives("Gate"));
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); }));
    ASSERT_NO_FATAL_FAILURE(Into("TempleDoor", "Courtyard"));
}

bool TempleRoad::Reached(const std::string& checkpoint) {
    return Game::PlayerProgressServiceProvider::Instance().GetInstance(Temple, TempleStory)->HasReached(checkpoint);
}

bool TempleRoad::Owns(const std::string& item) { return Controller().InventoryService()->HasItem(item); }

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

void TempleRoad::Arrives(const std::string& roomScene) {
    ASSERT_TRUE(Reaches("Temple" + roomScene)) << roomScene << ", not " << ActiveScene();
}

void TempleRoad::PickUp(const std::string& pickup, const std::string& item) {
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); })) << "still animating before " << item;
    world.Step(2);
    TapCollider(pickup + "Pickup/" + item);
    ASSERT_TRUE(StepUntil([&] { return Owns(item); }, 3)) << item;
    world.StepSeconds(0.5);
}

void TempleRoad::Wait(const std::string& checkpoint, double seconds) {
    ASSERT_TRUE(StepUntil([&] { return Reached(checkpoint); }, seconds)) << checkpoint;
    world.Step();
}

Engine::Vector3 TempleRoad::PositionOf(const std::string& path) {
    Engine::GameObject* object = Find(path);
    EXPECT_NE(object, nullptr) << path << " in " << ActiveScene();
    return object ? object->GetTransform().Position() : Engine::Vector3{};
}
