/*
 * Pins down the order in which components receive their steps. Each rule is a small scenario run
 * in a fresh RecordingWorld, and the complete Events() list is then compared with the expected
 * one, so a missing, extra or misplaced step fails. Scenarios push "--" to separate what happened
 * at once from what the next frame did, or clear the list to drop the set-up steps. A last test
 * checks that an exception in one step doesn't stop the frame.
 */
#include "CoreTestSupport.h"

#include "Engine/Core/Template.h"

#include <gtest/gtest.h>

using namespace CoreTests;
using Engine::GameObject;
using Events_t = std::vector<std::string>;

namespace {

// The rule text doubles as the trace message, so a failure names the rule that broke.
struct StepRule {
    const char* rule;
    std::function<void(RecordingWorld&)> run;
    Events_t expected;
};

// The frame order within one step, for one started component.
const Events_t UpdateAndLate(const std::string& name) { return {name + ".OnUpdate", name + ".OnLateUpdate"}; }

// Lets literal lists be mixed with UpdateAndLate: joining {"A.OnStart"} and UpdateAndLate("A")
// gives A.OnStart, A.OnUpdate, A.OnLateUpdate.
Events_t Join(std::initializer_list<Events_t> parts) {
    Events_t all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(ComponentSteps, FollowTheRulesOneByOne) {
    const std::vector<StepRule> rules = {
        {"add-component on an active object creates and enables at once; first frame waits for the frame",
         [](RecordingWorld& world) {
             // OnCreate and OnEnable run inside AddComponent and so land before the marker;
             // OnStart waits for the Step after it.
             world.CreateObject("A").AddComponent<Recorder>();
             Events().push_back("--");
             world.Step();
         },
         Join({{"A.OnCreate", "A.OnEnable", "--", "A.OnStart"}, UpdateAndLate("A")})},

        {"instantiate runs creation steps inside it, never the first-frame step",
         [](RecordingWorld& world) {
             auto source = Engine::Template::Create("T");
             // Adding a component to the template itself records nothing. The expected list has a
             // single T.OnCreate, which comes from the copy made by Instantiate.
             source->Root().AddComponent<Recorder>();
             Engine::Instantiate(*source);
             Events().push_back("--");
             world.Step();
         },
         Join({{"T.OnCreate", "T.OnEnable", "--", "T.OnStart"}, UpdateAndLate("T")})},

        {"an object that starts inactive is created at its first activation",
         [](RecordingWorld& world) {
             GameObject& a = world.CreateObject("A");
             // Must come before AddComponent, which would otherwise create and enable the
             // component at once.
             a.SetActive(false);
             a.AddComponent<Recorder>();
             world.Step();
             // Placed after a whole frame: the marker being first in the expected list proves that
             // an inactive object got no step at all.
             Events().push_back("--");
             a.SetActive(true);
             world.Step();
         },
         Join({{"--", "A.OnCreate", "A.OnEnable", "A.OnStart"}, UpdateAndLate("A")})},

        {"all creation steps of a loaded scene run before any of its first-frame steps",
         [](RecordingWorld& world) {
             // B is created and enabled before A starts, so an OnStart can rely on every object of
             // the scene having run its creation step. The same holds between passes: both updates
             // come before either late update.
             world.LoadSceneText("Two", R"({"objects": [
                 {"name": "A", "components": [{"type": "Recorder"}]},
                 {"name": "B", "components": [{"type": "Recorder"}]}]})");
             world.Step();
         },
         Join({{"A.OnCreate", "A.OnEnable", "B.OnCreate", "B.OnEnable", "A.OnStart", "B.OnStart"},
               {"A.OnUpdate", "B.OnUpdate", "A.OnLateUpdate", "B.OnLateUpdate"}})},

        {"a disabled component is created but gets no first-frame or per-frame step until enabled",
         [](RecordingWorld& world) {
             GameObject& a = world.CreateObject("A");
             a.SetActive(false);
             auto& recorder = a.AddComponent<Recorder>();
             // Disabled while the object is inactive, so the activation below runs OnCreate but
             // not OnEnable. On an active object OnEnable would already have run inside
             // AddComponent.
             recorder.SetEnabled(false);
             a.SetActive(true);
             world.Step();
             Events().push_back("--");
             recorder.SetEnabled(true);
             world.Step();
         },
         Join({{"A.OnCreate", "--", "A.OnEnable", "A.OnStart"}, UpdateAndLate("A")})},

        {"destroying its object in the creation step suppresses every later step but destruction",
         [](RecordingWorld& world) {
             GameObject& a = world.CreateObject("A");
             // Keeps both components uncreated until the onCreate action is in place.
             a.SetActive(false);
             // The object is marked during the first creation step. That component is then neither
             // enabled nor started, and the second one is never created, so it gets no OnDestroy
             // either: the list holds one pair of events and not two.
             a.AddComponent<Recorder>().onCreate = [](Recorder& self) { Engine::Destroy(self.GetGameObject()); };
             a.AddComponent<Recorder>();
             a.SetActive(true);
             world.Step(2);
         },
         {"A.OnCreate", "A.OnDestroy"}},

        {"destroy is deferred to the destroy pass, after the after-update pass",
         [](RecordingWorld& world) {
             GameObject& a = world.CreateObject("A");
             GameObject& b = world.CreateObject("B");
             // Added before the recorder of A, so B updates first although its object was created
             // second.
             b.AddComponent<Recorder>();
             a.AddComponent<Recorder>().onUpdate = [&b](Recorder& self) {
                 // The counter is 0 in the first frame and 1 in the second, so B is marked in the
                 // second, after its own update. It then gets no OnLateUpdate, and its OnDisable
                 // and OnDestroy come after A.OnLateUpdate.
                 if (self.counter++ == 1) Engine::Destroy(b);
             };
             world.Step();
             Events().clear();
             world.Step();
             // A further frame, in which only A is left to update.
             world.Step();
         },
         {"B.OnUpdate", "A.OnUpdate", "A.OnLateUpdate", "B.OnDisable", "B.OnDestroy", "A.OnUpdate", "A.OnLateUpdate"}},

        {"deactivation disables, reactivation enables again without a second first-frame step",
         [](RecordingWorld& world) {
             GameObject& a = world.CreateObject("A");
             a.AddComponent<Recorder>();
             world.Step();
             Events().clear();
             a.SetActive(false);
             // A frame while inactive adds nothing between OnDisable and OnEnable.
             world.Step();
             a.SetActive(true);
             world.Step();
         },
         Join({{"A.OnDisable", "A.OnEnable"}, UpdateAndLate("A")})},

        {"deactivating a parent reaches the components of its children",
         [](RecordingWorld& world) {
             GameObject& parent = world.CreateObject("P");
             // Only the child has a recorder. Its own active flag is never touched, so the
             // OnDisable comes from the parent alone.
             parent.CreateChild("C").AddComponent<Recorder>();
             world.Step();
             Events().clear();
             parent.SetActive(false);
             world.Step();
         },
         {"C.OnDisable"}},

        {"an object instantiated in a first-frame step starts in the same pass",
         [](RecordingWorld& world) {
             auto source = Engine::Template::Create("Copy");
             source->Root().AddComponent<Recorder>();
             // The copy is created and enabled in the middle of the first-frame pass, which must
             // go on to start it before any update runs.
             world.CreateObject("A").AddComponent<Recorder>().onStart = [source](Recorder&) { Engine::Instantiate(*source); };
             world.Step();
         },
         {"A.OnCreate", "A.OnEnable", "A.OnStart", "Copy.OnCreate", "Copy.OnEnable", "Copy.OnStart", "A.OnUpdate",
          "Copy.OnUpdate", "A.OnLateUpdate", "Copy.OnLateUpdate"}},

        {"an object instantiated in a per-frame step starts in the next frame",
         [](RecordingWorld& world) {
             auto source = Engine::Template::Create("Copy");
             source->Root().AddComponent<Recorder>();
             world.CreateObject("A").AddComponent<Recorder>().onUpdate = [source](Recorder& self) {
                 // The counter limits this to one copy. Its creation steps fall in the first frame
                 // and are cleared with it, leaving Copy.OnStart as the first event of the second.
                 if (self.counter++ == 0) Engine::Instantiate(*source);
             };
             world.Step();
             Events().clear();
             world.Step();
         },
         {"Copy.OnStart", "A.OnUpdate", "Copy.OnUpdate", "A.OnLateUpdate", "Copy.OnLateUpdate"}},

        {"a removed component alone gets its destruction steps; its object lives on",
         [](RecordingWorld& world) {
             GameObject& a = world.CreateObject("A");
             auto& first = a.AddComponent<Recorder>();
             a.AddComponent<Recorder>();
             world.Step();
             Events().clear();
             // Both recorders log under the name "A". The marked one no longer updates, so the
             // single update pair belongs to the second, and the disable and destroy events to the
             // first.
             Engine::Destroy(first);
             world.Step();
             EXPECT_EQ(a.ComponentCount(), 1u);
         },
         {"A.OnUpdate", "A.OnLateUpdate", "A.OnDisable", "A.OnDestroy"}},

        {"quitting runs every destruction step, of the scene and of the kept objects",
         [](RecordingWorld& world) {
             world.CreateObject("Scene").AddComponent<Recorder>();
             GameObject& kept = world.CreateObject("Kept");
             kept.AddComponent<Recorder>();
             // Keeping an object across loads doesn't keep it through a quit: its destruction
             // steps still run, after those of the scene.
             world.GetWorld().KeepAcrossLoads(kept);
             world.Step();
             Events().clear();
             // No Step follows, so all destruction steps must have run by the time this returns.
             world.GetWorld().RequestQuit();
             EXPECT_TRUE(world.GetWorld().HasShutDown());
         },
         {"Scene.OnDisable", "Scene.OnDestroy", "Kept.OnDisable", "Kept.OnDestroy"}},
    };

    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.rule);
        // Constructing the world clears the events of the previous rule. It is destroyed only
        // after the comparison, so steps from its own teardown can't disturb the result.
        RecordingWorld world;
        rule.run(world);
        EXPECT_EQ(Events(), rule.expected);
    }
}

TEST(ComponentSteps, ExceptionInAStepIsLoggedAndTheFrameGoesOn) {
    RecordingWorld world;
    // Thrower is added first and updates first, so the later After.OnUpdate shows that the pass
    // went on beyond the exception.
    world.CreateObject("Thrower").AddComponent<Recorder>().onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    world.CreateObject("After").AddComponent<Recorder>();
    world.Step();
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Error, "boom"));
    EXPECT_NE(std::find(Events().begin(), Events().end(), "After.OnUpdate"), Events().end());
}

}  // namespace
