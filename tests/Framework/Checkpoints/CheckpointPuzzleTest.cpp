/*
 * Tests the unbuffered puzzle, which creates a copy of a state's template when that state is shown
 * instead of preparing copies beforehand. One test walks a table from recorded progress to state
 * and shown copy; the other follows a single puzzle through its changes. State() answers at once
 * after a checkpoint is reached, while the child objects follow in the next step.
 */
#include "tests/Framework/Checkpoints/CheckpointTestSupport.h"

#include "Framework/Checkpoints/CheckpointPuzzle.h"

#include <vector>

namespace {

class CheckpointPuzzleTest : public CheckpointObjectTest {
protected:
    // The puzzle reads these fields in the first step after this call, so a test may still replace
    // a template before stepping.
    Game::CheckpointPuzzle& AddPuzzle(const std::string& checkpointName) {
        Engine::GameObject& object = world.CreateObject("Puzzle");
        object.GetTransform().SetPosition({2, 1, 0});
        auto& puzzle = object.AddComponent<Game::CheckpointPuzzle>();
        puzzle.checkpointName = checkpointName;
        puzzle.notUnlocked = locked;
        puzzle.solvable = closed;
        puzzle.solved = open;
        return puzzle;
    }

    std::shared_ptr<Engine::Template> locked = ProbeTemplate("Locked");
    std::shared_ptr<Engine::Template> closed = ProbeTemplate("Closed");
    std::shared_ptr<Engine::Template> open = ProbeTemplate("Open");
};

TEST_F(CheckpointPuzzleTest, ShowsTheCopyOfItsCheckpointStateFromTheFirstFrame) {
    struct Case {
        const char* checkpoint;
        std::vector<std::string> reached;
        Game::ConditionalState state;
        const char* shown;
    };
    // DOOR_OPENED requires KEY_FOUND, so its rows pass through the three states in turn. A name
    // the story lacks counts as not unlocked, whatever has been reached.
    const std::vector<Case> cases = {
        {"KEY_FOUND", {}, Game::ConditionalState::SOLVABLE, "Closed"},  // nothing required
        {"DOOR_OPENED", {}, Game::ConditionalState::NOT_UNLOCKED, "Locked"},
        {"DOOR_OPENED", {"KEY_FOUND"}, Game::ConditionalState::SOLVABLE, "Closed"},
        {"DOOR_OPENED", {"KEY_FOUND", "DOOR_OPENED"}, Game::ConditionalState::SOLVED, "Open"},
        {"NO_SUCH_CHECKPOINT", {"KEY_FOUND", "DOOR_OPENED"}, Game::ConditionalState::NOT_UNLOCKED, "Locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.checkpoint) + " with " + std::to_string(c.reached.size()) + " reached");
        Controller().PlayerProgressService()->Reset();
        for (const std::string& checkpoint : c.reached) Reach(checkpoint);
        auto& puzzle = AddPuzzle(c.checkpoint);
        // Cleared after the setup, because the row with the unknown name must also get through the
        // step without a warning.
        world.Log().Clear();

        world.Step();

        EXPECT_EQ(puzzle.State(), c.state);
        EXPECT_EQ(ChildNames(puzzle.GetGameObject()), std::vector<std::string>{c.shown});
        EXPECT_EQ(puzzle.GetGameObject().GetTransform().GetChild(0).Position(), Engine::Vector3(2, 1, 0));
        EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), 0u);
        // Removes the puzzle before the next row resets progress and creates another object of the
        // same name.
        Engine::Destroy(puzzle.GetGameObject());
        world.Step();
    }
}

TEST_F(CheckpointPuzzleTest, ReplacesItsCopyInTheFrameAfterAChangeUnlessBothStatesShareATemplate) {
    auto& puzzle = AddPuzzle("DOOR_OPENED");
    puzzle.solvable = locked;
    world.Step();
    const Engine::GameObject* lockedCopy = &puzzle.GetGameObject().GetTransform().GetChild(0).GetGameObject();

    Reach("KEY_FOUND");
    EXPECT_EQ(puzzle.State(), Game::ConditionalState::SOLVABLE);
    world.Step();
    // The state has changed but the template has not, so the very same object must still be there;
    // its address is compared because a new copy would bear the same name.
    EXPECT_EQ(&puzzle.GetGameObject().GetTransform().GetChild(0).GetGameObject(), lockedCopy);

    Reach("DOOR_OPENED");
    EXPECT_EQ(ChildNames(puzzle.GetGameObject()), std::vector<std::string>{"Locked"});
    world.Step();
    EXPECT_EQ(ChildNames(puzzle.GetGameObject()), std::vector<std::string>{"Open"});
    // Fresh copies only: a buffered behaviour inside gets no deferred start.
    world.Step();
    // "start Locked" appears once although two states used that template, and the lack of bare
    // labels shows that no deferred start was delivered.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start Locked", "start Open"}));
}

}  // namespace
