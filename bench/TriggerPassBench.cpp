// The trigger pass over scenes of 1,000 and 10,000 colliders at the same density, laid out as a
// tall column (8 colliders across) and as a wide row (8 high): a broad phase that prunes on one
// axis only grows quadratically in one of them. Every tenth collider is a trigger; neighbours
// overlap a little so that the pass has pairs to keep. The scene is measured still (the pass
// learns from the change log that nothing moved), with one non-trigger collider moving in and out
// of its neighbours every pass, and with every collider moving (each pass places all of them
// again). Also the pass over a scene without a single trigger, which should cost almost nothing.
// "perCollider" is the time of a pass divided by its colliders.

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Testing/TestWorld.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Across = 8;

class TriggerScene {
public:
    TriggerScene(int colliders, bool tall, bool withTriggers) {
        for (int index = 0; index < colliders; ++index) {
            Engine::GameObject& object = world.CreateObject("Collider " + std::to_string(index));
            const float along = static_cast<float>(index / Across) * 1.0f;
            const float across = static_cast<float>(index % Across) * 1.0f;
            object.GetTransform().SetPosition({tall ? across : along, tall ? along : across, 0});
            auto& box = object.AddComponent<Engine::BoxCollider2D>();
            box.SetSize({1.1f, 1.1f});
            box.SetTrigger(withTriggers && index % 10 == 0);
        }
        world.Step();
    }

    Engine::Testing::TestWorld world;
};

enum class Moving { None, One, All };

void RunPass(benchmark::State& state, bool tall, bool withTriggers, Moving moving = Moving::None) {
    TriggerScene scene(static_cast<int>(state.range(0)), tall, withTriggers);
    auto& physics = Engine::Physics2D::Current();
    physics.UpdateTriggers();
    physics.DeliverCallbacks();
    // The middle one, a non-trigger, and every collider's object: shifted by a tenth, then back.
    Engine::Transform& middle = scene.world.FindAny("Collider " + std::to_string(state.range(0) / 2 + 1))->GetTransform();
    std::vector<Engine::Transform*> everyone;
    if (moving == Moving::All) {
        for (int index = 0; index < state.range(0); ++index)
            everyone.push_back(&scene.world.FindAny("Collider " + std::to_string(index))->GetTransform());
    }
    float shift = 0.1f;
    for (auto _ : state) {
        if (moving == Moving::One) middle.Translate({shift, 0, 0});
        if (moving == Moving::All) {
            // The moves themselves are the game's cost, not the pass's.
            state.PauseTiming();
            for (Engine::Transform* transform : everyone) transform->Translate({shift, 0, 0});
            state.ResumeTiming();
        }
        shift = -shift;
        physics.UpdateTriggers();
        physics.DeliverCallbacks();
    }
    state.counters["pairs"] = static_cast<double>(physics.TriggerPairCount());
    // A linear pass costs the same per collider at every size.
    state.counters["perCollider"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TriggerPassTall(benchmark::State& state) { RunPass(state, true, true); }
void BM_TriggerPassWide(benchmark::State& state) { RunPass(state, false, true); }
void BM_TriggerPassNoTriggers(benchmark::State& state) { RunPass(state, true, false); }
void BM_TriggerPassOneMoving(benchmark::State& state) { RunPass(state, true, true, Moving::One); }
void BM_TriggerPassAllMoving(benchmark::State& state) { RunPass(state, true, true, Moving::All); }

BENCHMARK(BM_TriggerPassTall)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerPassWide)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerPassNoTriggers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerPassOneMoving)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerPassAllMoving)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
