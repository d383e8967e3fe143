/*
 * Checks how a PuzzleHandler judges the codes its puzzle root reports, using a root that only
 * counts the calls it receives. Enter raises the root's Completed event; the handler compares the
 * code with the one it read in the first frame, raises PuzzleSuccessful on a match, asks the root
 * for its feedback at once and for Clear after a wait. The root and its correct code must
 * therefore be in place before the first Step, which the fixture takes in SetUp.
 */
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Testing/TestWorld.h"
#include "Puzzles/CodePuzzle/AbstractPuzzleBehaviour.h"
#include "Puzzles/CodePuzzle/CodePuzzleTypes.h"
#include "Puzzles/CodePuzzle/PuzzleHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Game::AbstractPuzzleBehaviour;
using Game::CodeEventArgs;
using Game::PuzzleHandler;

// A root that records what the handler asks of it; with callBase it sets the feedback flags.
class RecordingRoot : public AbstractPuzzleBehaviour {
public:
    std::string correctCode;
    bool callBase = false;
    Engine::Event<CodeEventArgs> Completed;
    int correctFeedbacks = 0;
    int wrongFeedbacks = 0;
    int clears = 0;

    // Events run their handlers at once, so the judging and the feedback are done when this
    // returns; only the clearing needs the world to step.
    void Enter(const std::string& code) { Completed.Raise(this, CodeEventArgs(code)); }

    void PlayCorrectAnimation() override {
        if (callBase) AbstractPuzzleBehaviour::PlayCorrectAnimation();
        ++correctFeedbacks;
    }
    void PlayWrongAnimation() override {
        if (callBase) AbstractPuzzleBehaviour::PlayWrongAnimation();
        ++wrongFeedbacks;
    }
    void Clear() override { ++clears; }
    // The subscription is filed under the subscriber's address, and UnSubscribe removes it by that
    // address alone.
    void Subscribe(const void* subscriber, Game::CodeHandler handler) override {
        subscriptions.Add(Completed, subscriber, std::move(handler));
    }
    void UnSubscribe(const void* subscriber) override { subscriptions.Remove(subscriber); }
    std::string GetCorrectCode() const override { return correctCode; }

private:
    // Declared after Completed and so destroyed before it, which lets the subscriptions go while
    // the event still exists.
    Game::CodeSubscriptions subscriptions;
};

class PuzzleHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = Engine::TypeRegistry::Instance();
        Game::RegisterCodePuzzleTypes(registry);
        // Registered together with its base class, whose finish methods a later test calls on this
        // root by name.
        registry.Register<RecordingRoot, AbstractPuzzleBehaviour>("RecordingRoot");

        auto& rootObject = world.CreateObject("Lock");
        root = &rootObject.AddComponent<RecordingRoot>();
        root->correctCode = "Ab3";
        handler = &world.CreateObject("Judge").AddComponent<PuzzleHandler>();
        handler->rootObject = *root;
        // Both counters must be equal on entry. At the first success both are 0; had the feedback
        // run first, it would already have counted 1.
        successSubscription = handler->PuzzleSuccessful.Subscribe([this](void* sender, const Engine::EventArgs&) {
            EXPECT_EQ(sender, handler);
            // The success comes before the feedback.
            EXPECT_EQ(root->correctFeedbacks, successes);
            ++successes;
        });
        world.Step();
    }

    Engine::Testing::TestWorld world;
    RecordingRoot* root = nullptr;
    PuzzleHandler* handler = nullptr;
    int successes = 0;
    Engine::Subscription successSubscription;
};

// A code must match in case, length and spaces: "ab3", "Ab" and "Ab3 " all fail against "Ab3". The
// cases share one root, so each compares its counters with their values from before the code was
// entered.
TEST_F(PuzzleHandlerTest, JudgesEachCodeExactlyThenClearsAfterTheWait) {
    struct Case {
        const char* code;
        bool correct;
    };
    for (const Case& c : {Case{"Ab3", true}, Case{"ab3", false}, Case{"AB3", false}, Case{"Ab", false},
                          Case{"", false}, Case{"Ab3 ", false}}) {
        SCOPED_TRACE(c.code);
        const int successesBefore = successes;
        const int correctBefore = root->correctFeedbacks;
        const int wrongBefore = root->wrongFeedbacks;
        const int clearsBefore = root->clears;

        root->Enter(c.code);
        EXPECT_EQ(successes - successesBefore, c.correct ? 1 : 0);
        // The feedback runs inside the completion event.
        EXPECT_EQ(root->correctFeedbacks - correctBefore, c.correct ? 1 : 0);
        EXPECT_EQ(root->wrongFeedbacks - wrongBefore, c.correct ? 0 : 1);

        // The two steps enclose the wait: nothing is cleared after 1.4 seconds, and exactly one
        // clearing has come after 1.6. Right and wrong codes wait alike.
        world.StepSeconds(1.4);
        EXPECT_EQ(root->clears, clearsBefore);
        world.StepSeconds(0.2);
        EXPECT_EQ(root->clears, clearsBefore + 1);
    }
}

// Each completion runs its own wait. The codes come at 0 and 0.5 seconds, so at 1.6 only the first
// has been cleared, and at 2.1 the second is too.
TEST_F(PuzzleHandlerTest, CompletionsWithinTheWaitEachGetTheirOwnFeedbackAndClearing) {
    root->Enter("Ab3");
    world.StepSeconds(0.5);
    root->Enter("Ab3");
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(root->correctFeedbacks, 2);
    world.StepSeconds(1.1);
    EXPECT_EQ(root->clears, 1);
    world.StepSeconds(0.5);
    EXPECT_EQ(root->clears, 2);
}

// A change to the root's code after the first frame has no effect: "zzz" is now what the root
// calls correct, but the handler still compares with "Ab3".
TEST_F(PuzzleHandlerTest, TheCorrectCodeIsReadOnceBeforeTheFirstFrame) {
    EXPECT_EQ(handler->ValidCode(), "Ab3");
    root->correctCode = "zzz";
    root->Enter("zzz");
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(root->wrongFeedbacks, 1);
}

// The handler is destroyed during the wait, which drops the clearing still due. It also has to
// leave the root's event, since the root lives on and can raise it again.
TEST_F(PuzzleHandlerTest, ADestroyedHandlerNeitherClearsNorListensAnyMore) {
    root->Enter("nope");
    Engine::Destroy(handler->GetGameObject());
    world.Step();
    EXPECT_EQ(root->Completed.HandlerCount(), 0u);
    world.StepSeconds(2);
    EXPECT_EQ(root->clears, 0);
    root->Enter("Ab3");
    EXPECT_EQ(root->correctFeedbacks, 0);
}

// Switching the object off ends a wait already running; the 2 seconds would have been enough for
// it to finish.
TEST_F(PuzzleHandlerTest, ADeactivatedHandlerSkipsTheClearing) {
    root->Enter("nope");
    handler->GetGameObject().SetActive(false);
    world.StepSeconds(2);
    EXPECT_EQ(root->clears, 0);
}

TEST_F(PuzzleHandlerTest, TheBaseFeedbackSetsFlagsThatTheAnimationEventsClear) {
    EXPECT_FALSE(handler->IsPlayingCorrectAnimation());
    root->Enter("Ab3");
    // This root does not call the base: the flags stay down.
    EXPECT_FALSE(handler->IsPlayingCorrectAnimation());

    // From here the root passes the calls on to its base class, which raises the flags that the
    // handler reports.
    root->callBase = true;
    int correctFinished = 0;
    int wrongFinished = 0;
    auto a = root->CorrectAnimationFinished.Subscribe([&](void* sender, const Engine::EventArgs&) {
        EXPECT_EQ(sender, root);
        EXPECT_FALSE(root->IsPlayingCorrectAnimation());
        ++correctFinished;
    });
    auto b = root->WrongAnimationFinished.Subscribe([&](void*, const Engine::EventArgs&) { ++wrongFinished; });

    // A right and a wrong code without a step between them raise both flags, so the checks below
    // can show that each finish method lowers only its own. The flag is already down when the
    // finished event reaches its subscribers.
    root->Enter("Ab3");
    root->Enter("x");
    EXPECT_TRUE(handler->IsPlayingCorrectAnimation());
    EXPECT_TRUE(handler->IsPlayingWrongAnimation());

    // Called by name, as the authored clips' events do.
    EXPECT_TRUE(root->InvokeMethod("FinishCorrectAnimation"));
    EXPECT_FALSE(handler->IsPlayingCorrectAnimation());
    EXPECT_TRUE(handler->IsPlayingWrongAnimation());
    EXPECT_TRUE(root->InvokeMethod("FinishWrongAnimation"));
    EXPECT_FALSE(handler->IsPlayingWrongAnimation());
    EXPECT_EQ(correctFinished, 1);
    EXPECT_EQ(wrongFinished, 1);
}

// Uses a world of its own because the fixture would attach a root. The completion is passed in by
// hand, and the 2 seconds run past the usual wait, so neither judging nor clearing may rely on a
// root.
TEST(PuzzleHandlerWithoutRoot, LogsAnErrorAndStaysQuiet) {
    Engine::Testing::TestWorld world;
    Game::RegisterCodePuzzleTypes(Engine::TypeRegistry::Instance());
    auto& handler = world.CreateObject("Judge").AddComponent<PuzzleHandler>();
    world.Step();
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Error, "PuzzleHandler on Judge has no puzzle root"));
    EXPECT_FALSE(handler.IsPlayingCorrectAnimation());
    handler.OnCompleted(nullptr, CodeEventArgs("x"));
    world.StepSeconds(2);
}

}  // namespace
