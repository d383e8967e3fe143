// One pointer pick, one point query and one trigger pass in a scene of 2,000 colliders.
//
// The scene: 100 parents (moved, turned and scaled) with 20 children each, laid on a grid
// 50 x 40 units wide; boxes and circles alternate, every tenth collider is a trigger, every
// third object has a sprite renderer, and neighbours overlap a little so that the trigger pass
// has pairs to keep.

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Parents = 100;
constexpr int ChildrenPerParent = 20;

class PickingScene {
public:
    PickingScene() {
        pointer.CreateMainCamera(25);
        int index = 0;
        for (int p = 0; p < Parents; ++p) {
            Engine::GameObject& parent = world.CreateObject("Parent " + std::to_string(p));
            parent.GetTransform().SetPosition({static_cast<float>(p % 10) * 5 - 25, static_cast<float>(p / 10) * 4 - 20, 0});
            parent.GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, static_cast<float>(p % 4) * 90));
            parent.GetTransform().SetLocalScale({1, 1, 1});
            for (int c = 0; c < ChildrenPerParent; ++c, ++index) {
                Engine::GameObject& child = world.CreateObject("Child " + std::to_string(index), &parent);
                child.GetTransform().SetLocalPosition({static_cast<float>(c % 5) - 2, static_cast<float>(c / 5) - 1.5f,
                                                       static_cast<float>(index % 3) * -0.5f});
                Engine::Collider2D* collider = nullptr;
                if (index % 2 == 0) {
                    auto& box = child.AddComponent<Engine::BoxCollider2D>();
                    box.SetSize({1.1f, 1.1f});
                    collider = &box;
                } else {
                    auto& circle = child.AddComponent<Engine::CircleCollider2D>();
                    circle.SetRadius(0.55f);
                    collider = &circle;
                }
                collider->SetTrigger(index % 10 == 0);
                if (index % 3 == 0) child.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(index % 7);
            }
        }
        world.Step();
    }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
};

void BM_PointerPick(benchmark::State& state) {
    PickingScene scene;
    auto& input = Engine::InputSystem::Current();
    const Engine::Vector2 screenCentre{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
    for (auto _ : state) benchmark::DoNotOptimize(input.Raycast(screenCentre));
}
BENCHMARK(BM_PointerPick)->Unit(benchmark::kMicrosecond);

void BM_PointQuery(benchmark::State& state) {
    PickingScene scene;
    size_t hits = 0;
    for (auto _ : state) {
        const auto found = Engine::Physics2D::OverlapPointAll({0.2f, 0.3f});
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_PointQuery)->Unit(benchmark::kMicrosecond);

void BM_TriggerPass(benchmark::State& state) {
    PickingScene scene;
    auto& physics = Engine::Physics2D::Current();
    physics.UpdateTriggers();
    physics.DeliverCallbacks();
    for (auto _ : state) physics.UpdateTriggers();
    state.counters["colliders"] = static_cast<double>(physics.LiveColliders().size());
    state.counters["pairs"] = static_cast<double>(physics.TriggerPairCount());
}
BENCHMARK(BM_TriggerPass)->Unit(benchmark::kMicrosecond);

// The whole physics phase of a frame (no rigid bodies: trigger pass and delivery).
void BM_PhysicsPhase(benchmark::State& state) {
    PickingScene scene;
    auto& physics = Engine::Physics2D::Current();
    for (auto _ : state) physics.Run(scene.world.GetWorld());
}
BENCHMARK(BM_PhysicsPhase)->Unit(benchmark::kMicrosecond);

}  // namespace
