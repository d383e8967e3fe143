/*
 * Times two costs of the engine core: a frame over many live components, and copying a template
 * whose components refer to its own root. Two small components supply the load, one through its
 * per-frame update and one through a sequence, and both are registered before the benchmarks
 * create their objects. Building the scenes and clearing away the copies stay outside the timed
 * parts.
 */
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Testing/TestWorld.h"

#include <benchmark/benchmark.h>

namespace {

// Does a single addition per frame, so that the measured time is mostly the engine's own cost of
// calling it.
class Spinner : public Engine::Component {
public:
    float angle = 0;
    float speed = 1;
    void OnUpdate() override { angle += speed; }
};

class Ticker : public Engine::Component {
public:
    int ticks = 0;
    Engine::Handle<Engine::GameObject> other;
    void OnStart() override { StartSequence(Tick()); }
    Engine::Sequence Tick() {
        // Never ends: it suspends once per pass, so a started Ticker keeps one sequence running.
        for (;;) {
            ++ticks;
            co_await Engine::NextFrame();
        }
    }
};

void RegisterBenchTypes() {
    auto& registry = Engine::TypeRegistry::Instance();
    registry.Register<Spinner>("Spinner").Field("angle", &Spinner::angle).Field("speed", &Spinner::speed);
    registry.Register<Ticker>("Ticker").Field("ticks", &Ticker::ticks).Field("other", &Ticker::other);
}

// One frame of a scene of 5,000 objects, each with a per-frame component and a component
// running a timed sequence.
void BM_FrameOf5000Objects(benchmark::State& state) {
    Engine::Testing::TestWorld world;
    RegisterBenchTypes();
    for (int i = 0; i < 5000; ++i) {
        Engine::GameObject& object = world.CreateObject("Object");
        object.AddComponent<Spinner>();
        object.AddComponent<Ticker>();
    }
    // An untimed step keeps the work of the first frame out of the measurement.
    world.Step();
    for (auto _ : state) world.Step();
    state.counters["sequences"] = static_cast<double>(world.GetWorld().RunningSequenceCount());
}
BENCHMARK(BM_FrameOf5000Objects)->Unit(benchmark::kMicrosecond);

// Instantiating a 50-object template (a root with 7 branches of 7) 1,000 times; the copies'
// references point into each copy.
void BM_Instantiate50ObjectTemplate1000Times(benchmark::State& state) {
    Engine::Testing::TestWorld world;
    RegisterBenchTypes();
    auto source = Engine::Template::Create("Root");
    source->Root().AddComponent<Spinner>();
    // 1 root, 7 branches and 7 x 6 leaves make the 50 objects.
    for (int branch = 0; branch < 7; ++branch) {
        Engine::GameObject& node = source->Root().CreateChild("Branch");
        node.AddComponent<Spinner>();
        node.AddComponent<Ticker>().other = &source->Root();
        for (int leaf = 0; leaf < 6; ++leaf) node.CreateChild("Leaf").AddComponent<Spinner>();
    }
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(&world.GetWorld().Instantiate(*source));
        // Without this clearing the scene would gain 50,000 objects per iteration, and later
        // iterations would run in a fuller world.
        state.PauseTiming();
        for (Engine::GameObject* root : world.GetWorld().ActiveScene().Roots()) Engine::Destroy(*root);
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate50ObjectTemplate1000Times)->Unit(benchmark::kMillisecond);

}  // namespace
