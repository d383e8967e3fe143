/*
 * Runs coroutines owned by a component and checks in which frame each part of them executes.
 * Starting a sequence runs it to its first wait at once; after that the world resumes it while
 * stepping frames, until it ends, is stopped or loses its owner. The coroutine bodies append frame
 * numbers or marks to one shared list, and the tests compare that list with the expected order and
 * ask by handle or by count whether anything is still running.
 */
#include "CoreTestSupport.h"

#include "Engine/Core/Sequence.h"

#include <gtest/gtest.h>

using namespace CoreTests;
using Engine::NextFrame;
using Engine::Sequence;
using Engine::WaitForSeconds;

namespace {

// Records the frame of each step of its sequences.
std::vector<uint64_t>& Steps() {
    // Kept outside the component so that the list can still be read after a test has destroyed its
    // Sequencer.
    static std::vector<uint64_t> steps;
    return steps;
}

class Sequencer : public Engine::Component {
public:
    std::vector<uint64_t>& frames = Steps();

    uint64_t Frame() const { return Engine::World::Current().FrameCount(); }

    // Records one entry before each wait and one after the last, so 3 steps give 4 entries: 0, 1,
    // 2, 3 when each wait lasts a frame.
    Sequence Waits(float seconds, int steps) {
        for (int i = 0; i < steps; ++i) {
            frames.push_back(Frame());
            co_await WaitForSeconds(seconds);
        }
        frames.push_back(Frame());
    }

    Sequence Frames(int steps) {
        for (int i = 0; i < steps; ++i) {
            frames.push_back(Frame());
            co_await NextFrame();
        }
        frames.push_back(Frame());
    }

    Sequence Inner() {
        // The added 100 tells the nested sequence's entries from the outer one's: 102 means the
        // inner body in frame 2.
        frames.push_back(100 + Frame());
        co_await NextFrame();
        co_await NextFrame();
        frames.push_back(100 + Frame());
    }

    Sequence Outer() {
        frames.push_back(Frame());
        // Awaiting costs no frame of its own. Inner starts in frame 0 (entry 100) and ends in
        // frame 2 (102), and Outer goes on in that same frame with 2, then 3 after its own wait.
        co_await Inner();
        frames.push_back(Frame());
        co_await NextFrame();
        frames.push_back(Frame());
    }

    Sequence Throws() {
        // The wait moves the throw out of the starting call and into a frame, where the world
        // resumes the sequence.
        co_await NextFrame();
        throw std::runtime_error("sequence failed");
    }
};

struct SequenceWorld : RecordingWorld {
    // Runs after the base class and the member below are set up, and removes entries left in the
    // shared list by an earlier test.
    SequenceWorld() { Steps().clear(); }
    Sequencer& sequencer = CreateObject("Owner").AddComponent<Sequencer>();
};

TEST(TimedSequences, RunToTheFirstWaitAtOnceThenOncePerDueFrame) {
    struct Case {
        const char* name;
        std::function<Sequence(Sequencer&)> make;
        // More frames than the sequence needs, so that a step too many would show up and the
        // sequence has ended when its handle is checked.
        int framesToStep;
        std::vector<uint64_t> expected;  // frame numbers of the steps; 0 = before any frame
    };
    // A frame lasts 1/60 s, about 0.0167 s, so a 0.015 s wait is over by the next one. For 0.5 s
    // the due frame is 0.5 * 60 = 30; rounding in the summed frame times must not push it to 31.
    const std::vector<Case> cases = {
        {"0.015 s waits last one frame at 60 fps", [](Sequencer& s) { return s.Waits(0.015f, 3); }, 5, {0, 1, 2, 3}},
        {"a wait of exactly one frame time lasts one frame", [](Sequencer& s) { return s.Waits(1.0f / 60.0f, 2); }, 4, {0, 1, 2}},
        {"0.5 s resumes at the first frame at or after 0.5 s", [](Sequencer& s) { return s.Waits(0.5f, 1); }, 40, {0, 30}},
        {"a zero wait still lasts until the next frame", [](Sequencer& s) { return s.Waits(0.0f, 2); }, 3, {0, 1, 2}},
        {"next-frame waits one frame each", [](Sequencer& s) { return s.Frames(2); }, 4, {0, 1, 2}},
        {"a nested sequence is awaited to its end", [](Sequencer& s) { return s.Outer(); }, 5, {0, 100, 102, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceWorld world;
        const auto handle = world.sequencer.StartSequence(c.make(world.sequencer));
        world.Step(c.framesToStep);
        EXPECT_EQ(world.sequencer.frames, c.expected);
        EXPECT_FALSE(world.sequencer.IsSequenceRunning(handle));
    }
}

TEST(TimedSequences, StartedInAFrameWaitsFromThatFrame) {
    SequenceWorld world;
    world.Step(3);
    world.GetWorld().AddSystem(Engine::FramePhase::Tweens, [&world] {
        // The system runs in every frame, so the check makes it start just one sequence. A
        // sequence started during frame 4 must not be resumed again in that frame; its next entry
        // is 5.
        if (world.GetWorld().FrameCount() == 4) world.sequencer.StartSequence(world.sequencer.Frames(1));
    });
    world.Step(3);
    EXPECT_EQ(world.sequencer.frames, (std::vector<uint64_t>{4, 5}));
}

TEST(TimedSequences, EndWithTheirOwner) {
    struct Case {
        const char* name;
        std::function<void(SequenceWorld&, Engine::SequenceHandle)> stop;
    };
    const std::vector<Case> cases = {
        {"stopped by handle", [](SequenceWorld& w, Engine::SequenceHandle h) { w.sequencer.StopSequence(h); }},
        {"owner destroyed", [](SequenceWorld& w, Engine::SequenceHandle) { Engine::Destroy(w.sequencer.GetGameObject()); }},
        {"owner component destroyed", [](SequenceWorld& w, Engine::SequenceHandle) { Engine::Destroy(w.sequencer); }},
        {"owner deactivated and reactivated",
         [](SequenceWorld& w, Engine::SequenceHandle) {
             w.sequencer.GetGameObject().SetActive(false);
             // A frame passes while the owner is inactive; activating it again must not revive the
             // sequence.
             w.Step();
             w.sequencer.GetGameObject().SetActive(true);
         }},
        {"parent deactivated", [](SequenceWorld& w, Engine::SequenceHandle) {
             auto& parent = w.CreateObject("Parent");
             w.sequencer.GetTransform().SetParent(&parent.GetTransform());
             parent.SetActive(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SequenceWorld world;
        // Ten waits are far more than the frames stepped here, so the sequence cannot come to its
        // end by itself and hide a failed stop.
        const auto handle = world.sequencer.StartSequence(world.sequencer.Frames(10));
        world.Step();
        c.stop(world, handle);
        // From here on the shared list and the world are asked instead of the sequencer, which
        // some of the cases have destroyed.
        const size_t stepsSoFar = Steps().size();
        world.Step(3);
        EXPECT_EQ(world.GetWorld().RunningSequenceCount(), 0u);
        EXPECT_FALSE(world.GetWorld().IsSequenceRunning(handle));
        EXPECT_EQ(Steps().size(), stepsSoFar);
    }
}

TEST(TimedSequences, NotStartedOnAnInactiveObject) {
    SequenceWorld world;
    world.sequencer.GetGameObject().SetActive(false);
    const auto handle = world.sequencer.StartSequence(world.sequencer.Frames(1));
    EXPECT_TRUE(handle.Empty());
    // Not even the part before the first wait has run, or there would be an entry for frame 0.
    EXPECT_TRUE(world.sequencer.frames.empty());
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "inactive"));
}

TEST(TimedSequences, StopsItselfAtItsNextWait) {
    SequenceWorld world;
    Engine::SequenceHandle self;
    auto body = [](Sequencer& owner, Engine::SequenceHandle& handle) -> Sequence {
        owner.frames.push_back(1);
        co_await NextFrame();
        // Stopping does not cut off the code that is running: 2 is still recorded, and the next
        // wait is the one that never resumes.
        owner.StopSequence(handle);
        owner.frames.push_back(2);
        co_await NextFrame();
        owner.frames.push_back(3);
    };
    // The handle is still empty when it is passed. That works because the body takes it by
    // reference and first reads it after a wait, when the assignment here is done.
    self = world.sequencer.StartSequence(body(world.sequencer, self));
    world.Step(3);
    EXPECT_EQ(world.sequencer.frames, (std::vector<uint64_t>{1, 2}));
}

TEST(TimedSequences, StoppedByItselfItNeitherStartsANestedSequenceNorGoesOnAfterOne) {
    // A lambda coroutine keeps its captures in the lambda object, not in its frame: plain
    // functions taking references, as game code writes them.
    struct Bodies {
        static Sequence Nested(Sequencer& owner, int mark) {
            owner.frames.push_back(mark);
            co_await NextFrame();
            owner.frames.push_back(mark + 1);
        }
        static Sequence StopsThenAwaits(Sequencer& owner, const Engine::SequenceHandle& handle) {
            co_await NextFrame();
            owner.StopSequence(handle);
            // Already stopped at this point, so Nested must not run even up to its first wait:
            // neither 10 nor 99 may appear.
            co_await Nested(owner, 10);
            owner.frames.push_back(99);
        }
        static Sequence StopsInsideTheNested(Sequencer& owner, const Engine::SequenceHandle& handle) {
            // The handle belongs to this outer sequence but is used inside the awaited one. When
            // that returns, control must not come back here, so 98 and 20 stay out of the list.
            co_await StopsAndReturns(owner, handle);
            owner.frames.push_back(98);
            co_await Nested(owner, 20);
        }
        static Sequence StopsAndReturns(Sequencer& owner, const Engine::SequenceHandle& handle) {
            owner.frames.push_back(1);
            co_await NextFrame();
            owner.StopSequence(handle);
        }
    };
    SequenceWorld world;
    Engine::SequenceHandle first;
    Engine::SequenceHandle second;
    first = world.sequencer.StartSequence(Bodies::StopsThenAwaits(world.sequencer, first));
    second = world.sequencer.StartSequence(Bodies::StopsInsideTheNested(world.sequencer, second));
    world.Step(4);
    // The single entry comes from the second sequence while it is being started; the first one
    // records nothing before its wait.
    EXPECT_EQ(world.sequencer.frames, (std::vector<uint64_t>{1}));
    EXPECT_FALSE(world.sequencer.IsSequenceRunning(first));
    EXPECT_FALSE(world.sequencer.IsSequenceRunning(second));
    EXPECT_EQ(world.GetWorld().RunningSequenceCount(), 0u);
}

TEST(TimedSequences, AnExceptionIsLoggedAndEndsTheSequence) {
    SequenceWorld world;
    world.sequencer.StartSequence(world.sequencer.Throws());
    // The exception must not escape from Step; the second frame shows that the failed sequence is
    // not resumed.
    world.Step(2);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Error, "sequence failed"));
    EXPECT_EQ(world.GetWorld().RunningSequenceCount(), 0u);
}

}  // namespace
