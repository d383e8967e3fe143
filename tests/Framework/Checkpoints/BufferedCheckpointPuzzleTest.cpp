/*
 * Tests a puzzle that keeps a live copy of each state's template in a tagged scene buffer and
 * moves the copy for the current checkpoint state under its own object. The fixture builds
 * templates carrying probes, and each probe writes to one static journal: "start X" when it
 * starts, the bare label when its deferred start arrives on being shown. A test adds a puzzle,
 * reaches checkpoints and steps the world by hand, then compares child names and journal order.
 * The stepping matters, because reaching a checkpoint leaves the shown copy in place until the
 * next frame.
 */
#include "tests/Framework/Checkpoints/CheckpointTestSupport.h"

#include "Framework/Checkpoints/BufferedCheckpointPuzzle.h"

#include <algorithm>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class BufferedCheckpointPuzzleTest : public CheckpointObjectTest {
protected:
    // Member initialisers run before this body, so the open template already exists here, and the
    // base constructor has already registered the probe type and cleared the journal.
    BufferedCheckpointPuzzleTest() {
        // The solved copy: probes on the root, a child with a grandchild, an inactive child, a
        // second child.
        Engine::GameObject& root = open->Root();
        // ProbeTemplate has already put a probe on this root, so the root carries two, and their
        // deferred starts are expected in component order: "Open", then "Open 2".
        root.AddComponent<ProbeBehaviour>().label = "Open 2";
        Engine::GameObject& lid = root.CreateChild("Lid");
        lid.AddComponent<ProbeBehaviour>().label = "Lid";
        lid.CreateChild("Gem").AddComponent<ProbeBehaviour>().label = "Gem";
        Engine::GameObject& hidden = root.CreateChild("Hidden");
        hidden.AddComponent<ProbeBehaviour>().label = "Hidden";
        // An inactive branch inside the solved copy lets the tests check that showing the copy
        // does not deliver a deferred start to behaviours that are switched off.
        hidden.SetActive(false);
        root.CreateChild("Key").AddComponent<ProbeBehaviour>().label = "Key";
    }

    // The fields are filled in after AddComponent, so a caller may still change them until the
    // next world.Step(), when the puzzle makes its copies from them.
    Game::BufferedCheckpointPuzzle& AddPuzzle(const std::string& checkpointName, const std::string& name = "Chest") {
        Engine::GameObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition({-2, 1, 0});
        auto& puzzle = object.AddComponent<Game::BufferedCheckpointPuzzle>();
        puzzle.checkpointName = checkpointName;
        puzzle.notUnlocked = locked;
        puzzle.solvable = closed;
        puzzle.solved = open;
        return puzzle;
    }

    // The deferred starts so far (the journal without the first-frame steps).
    static Strings DeferredStarts() {
        Strings starts;
        for (const std::string& entry : Journal()) {
            // Searching from position 0 with rfind makes this a prefix test: "start Lid" gives 0
            // and is dropped, "Lid" gives npos and is kept. A probe label must therefore not
            // itself begin with "start ".
            if (entry.rfind("start ", 0) != 0) starts.push_back(entry);
        }
        return starts;
    }

    // Needs a live tagged object in the current world, since the lookup's result is dereferenced
    // at once. The test that destroys the buffer calls this just once, to destroy it.
    static Engine::GameObject& Buffer() { return *Engine::World::Current().FindWithTag(Game::BufferBehaviour::Tag); }

    std::shared_ptr<Engine::Template> locked = ProbeTemplate("Locked");
    std::shared_ptr<Engine::Template> closed = ProbeTemplate("Closed");
    std::shared_ptr<Engine::Template> open = ProbeTemplate("Open");
};

TEST_F(BufferedCheckpointPuzzleTest, MakesThreeLiveCopiesInTheBufferAndShowsTheStateOnTheFirstFrame) {
    // DOOR_OPENED requires KEY_FOUND, so the puzzle begins solvable: its closed copy is shown
    // while the locked and open ones wait.
    Reach("KEY_FOUND");
    auto& puzzle = AddPuzzle("DOOR_OPENED");
    world.Step();

    // There is one holder per state, and a holder stays in the buffer after its copy has moved
    // out, so the count is still three with one copy on show.
    EXPECT_EQ(ChildNames(Buffer()), (Strings{"BufferParent", "BufferParent", "BufferParent"}));
    Strings waiting;
    for (size_t i = 0; i < 3; ++i) {
        for (const std::string& name : ChildNames(Buffer().GetTransform().GetChild(i).GetGameObject())) waiting.push_back(name);
    }
    // The middle holder adds no name because its copy now hangs under the puzzle. The remaining
    // names also prove the holder order: not unlocked, solvable, solved.
    EXPECT_EQ(waiting, (Strings{"Locked", "Open"}));
    EXPECT_EQ(ChildNames(puzzle.GetGameObject()), Strings{"Closed"});
    // A shown copy must leave the buffer's far-off position at (1000, 1000, 0) and stand where the
    // puzzle stands.
    EXPECT_EQ(puzzle.GetGameObject().GetTransform().GetChild(0).Position(), Engine::Vector3(-2, 1, 0));
    EXPECT_EQ(DeferredStarts(), Strings{"Closed"});
    // Every copy was created and started in the buffer, shown or not.
    for (const char* label : {"start Locked", "start Closed", "start Open", "start Gem", "start Key"}) {
        EXPECT_NE(std::find(Journal().begin(), Journal().end(), label), Journal().end()) << label;
    }
}

TEST_F(BufferedCheckpointPuzzleTest, ShowsTheSolvedCopyAfterTheCheckpointIsReachedStartingItsActiveBehavioursOnceDepthFirst) {
    Reach("KEY_FOUND");
    auto& puzzle = AddPuzzle("DOOR_OPENED");
    world.Step(2);
    // Cleared after the closed copy has had its deferred start, so the later comparison holds just
    // what the change to solved causes.
    Journal().clear();

    Reach("DOOR_OPENED");
    EXPECT_EQ(ChildNames(puzzle.GetGameObject()), Strings{"Closed"});
    world.Step();

    EXPECT_EQ(ChildNames(puzzle.GetGameObject()), Strings{"Open"});
    // Depth first means both probes of the root, then Lid, then Lid's child Gem, and Gem before
    // Lid's sibling Key. Hidden would come before Key but is skipped as inactive.
    EXPECT_EQ(DeferredStarts(), (Strings{"Open", "Open 2", "Lid", "Gem", "Key"}));
    // The copy of a state that has been left is destroyed, not put back in its holder, so a search
    // of the whole world no longer finds it.
    EXPECT_EQ(world.FindAny("Closed"), nullptr);

    Journal().clear();
    // GEM_SET is a different checkpoint, so this puzzle stays solved. Progress elsewhere must not
    // deliver the deferred starts a second time.
    Reach("GEM_SET");
    world.Step(3);
    EXPECT_EQ(DeferredStarts(), Strings{});
    auto* hidden = world.FindAny("Chest/Open/Hidden")->GetComponent<ProbeBehaviour>();
    EXPECT_FALSE(hidden->HasStarted());
}

TEST_F(BufferedCheckpointPuzzleTest, EnteringWithTheCheckpointReachedShowsTheSolvedCopyInTheFirstFrame) {
    // Both checkpoints are reached before the puzzle exists, so it has to read its state from the
    // recorded progress; no later event will tell it.
    Reach("KEY_FOUND");
    Reach("DOOR_OPENED");
    auto& puzzle = AddPuzzle("DOOR_OPENED");
    world.Step();

    EXPECT_EQ(puzzle.State(), Game::ConditionalState::SOLVED);
    EXPECT_EQ(ChildNames(puzzle.GetGameObject()), Strings{"Open"});
    // The copy is made and shown within one frame here, yet the deferred starts must be as
    // complete and in the same order as for a copy that waited in the buffer.
    EXPECT_EQ(DeferredStarts(), (Strings{"Open", "Open 2", "Lid", "Gem", "Key"}));
}

TEST_F(BufferedCheckpointPuzzleTest, TwoStatesSharingOneTemplateEachShowTheirOwnCopy) {
    auto& puzzle = AddPuzzle("DOOR_OPENED");
    // Two states now point at one template, but the buffer still makes a copy for each state, so
    // the change must swap objects although both are named "Locked".
    puzzle.solvable = locked;
    world.Step();
    ASSERT_EQ(puzzle.State(), Game::ConditionalState::NOT_UNLOCKED);
    Engine::GameObject* first = &puzzle.GetGameObject().GetTransform().GetChild(0).GetGameObject();
    EXPECT_EQ(first->Name(), "Locked");
    Journal().clear();

    Reach("KEY_FOUND");
    world.Step(2);
    EXPECT_EQ(puzzle.State(), Game::ConditionalState::SOLVABLE);
    ASSERT_EQ(ChildNames(puzzle.GetGameObject()), Strings{"Locked"});
    // Names cannot tell the copies apart, so addresses are compared. Both copies existed together
    // in the buffer when the first address was taken, so the two addresses must differ.
    EXPECT_NE(&puzzle.GetGameObject().GetTransform().GetChild(0).GetGameObject(), first) << "the second copy";
    EXPECT_EQ(DeferredStarts(), Strings{"Locked"});
}

TEST_F(BufferedCheckpointPuzzleTest, AStateWithoutItsCopyShowsNothing) {
    struct Case {
        const char* name;
        bool holderDestroyed;
        // A state left without a template is a normal setup and stays silent, while a holder that
        // has vanished from the buffer must be reported.
        bool warned;
    };
    const Case cases[] = {{"no template", false, false}, {"holder destroyed", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case reached KEY_FOUND, which would make the next puzzle start out solvable
        // instead of not unlocked.
        Controller().PlayerProgressService()->Reset();
        auto& puzzle = AddPuzzle("DOOR_OPENED");
        if (!c.holderDestroyed) puzzle.solvable = nullptr;
        world.Step();
        if (c.holderDestroyed) {
            // Holders are made in state order: the not-unlocked one is already empty.
            Engine::Destroy(Buffer().GetTransform().GetChild(Buffer().GetTransform().ChildCount() - 2).GetGameObject());
            world.Step();
        }
        // Emptied after the setup, so that a warning found below can come just from the attempt to
        // show the solvable state.
        world.Log().Clear();

        Reach("KEY_FOUND");
        world.Step();

        // The locked copy must be gone too: a state with nothing to show still removes what the
        // previous state showed.
        EXPECT_EQ(ChildNames(puzzle.GetGameObject()), Strings{});
        EXPECT_EQ(world.Log().Contains(Engine::LogLevel::Warning, Game::BufferedCheckpointPuzzle::NullObjectParentWarning),
                  c.warned);
        Engine::Destroy(puzzle.GetGameObject());
        world.Step();
    }
}

TEST_F(BufferedCheckpointPuzzleTest, ANestedPuzzleWaitsUntilTheOuterStateHoldingItIsShown) {
    auto inner = Engine::Template::Create("Inner");
    auto& innerPuzzle = inner->Root().AddComponent<Game::BufferedCheckpointPuzzle>();
    innerPuzzle.checkpointName = "GEM_SET";
    // With this flag the inner puzzle makes its own buffered copies while it waits inside the
    // outer one's buffer, but holds back from showing any of them.
    innerPuzzle.isNestedBuffered = true;
    innerPuzzle.notUnlocked = ProbeTemplate("InnerLocked");
    innerPuzzle.solvable = ProbeTemplate("InnerClosed");
    innerPuzzle.solved = ProbeTemplate("InnerOpen");
    // KEY_FOUND requires nothing, so the outer puzzle starts solvable and its solved copy, the one
    // holding the inner puzzle, stays in the buffer.
    auto& outer = AddPuzzle("KEY_FOUND");
    outer.solved = inner;
    world.Step(3);

    Engine::GameObject* waiting = world.FindAny("Inner");
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(ChildNames(*waiting), Strings{});
    EXPECT_EQ(ChildNames(Buffer()).size(), 6u);  // three holders each, the outer's shown one empty

    Reach("KEY_FOUND");
    world.Step();
    EXPECT_EQ(ChildNames(outer.GetGameObject()), Strings{"Inner"});
    // The outer copy appears in one frame, and the inner puzzle's own state is checked a frame
    // later. GEM_SET still lacks DOOR_OPENED at this point, so the inner state is not unlocked.
    world.Step();
    EXPECT_EQ(ChildNames(*world.FindAny("Chest/Inner")), Strings{"InnerLocked"});

    Reach("DOOR_OPENED");
    world.Step();
    EXPECT_EQ(ChildNames(*world.FindAny("Chest/Inner")), Strings{"InnerClosed"});
    Reach("GEM_SET");
    world.Step();
    EXPECT_EQ(ChildNames(*world.FindAny("Chest/Inner")), Strings{"InnerOpen"});
}

TEST_F(BufferedCheckpointPuzzleTest, WithoutASceneBufferItLogsAnErrorAndShowsNothing) {
    Engine::Destroy(Buffer());
    // Lets the destruction finish before the puzzle is added and looks for a buffer.
    world.Step();
    auto& puzzle = AddPuzzle("KEY_FOUND");
    world.Step(2);

    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Error, "found no active object tagged \"ConditionalBuffer\""));
    EXPECT_EQ(ChildNames(puzzle.GetGameObject()), Strings{});
}

TEST_F(BufferedCheckpointPuzzleTest, TriggerOnStartDeliversTheDeferredStartOnce) {
    auto& probe = world.CreateObject("Loose").AddComponent<ProbeBehaviour>();
    probe.label = "Loose";
    world.Step();
    // HasStarted() follows the deferred start, not the ordinary one: a step has passed and it is
    // still false.
    EXPECT_FALSE(probe.HasStarted());

    probe.TriggerOnStart();
    // The second delivery goes through the registered method name instead of a direct call, and
    // must be ignored because the first has already been taken.
    probe.GetGameObject().InvokeMethod("TriggerOnStart");

    EXPECT_TRUE(probe.HasStarted());
    EXPECT_EQ(DeferredStarts(), Strings{"Loose"});
}

}  // namespace
