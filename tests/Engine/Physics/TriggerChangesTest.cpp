// The trigger pass reads the world's change log: a still scene is not placed again, and moves of
// plain colliders are placed alone against the kept triggers. Each way a collider's shape can
// change must still reach the pass, and the pairs it keeps must stay those a full pass finds.

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/ClipBindings.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Shape2D.h"
#include "tests/Engine/Physics/PhysicsTestSupport.h"

#include <functional>
#include <random>
#include <set>
#include <utility>

namespace PhysicsTests {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// A zone at the origin and, two units to its right, a box and a circle under one holder: each
// row changes them so that they meet the zone, then changes them back.
TEST_F(PhysicsTest, EveryWayAShapeChangesReachesTheTriggerPass) {
    struct Scene {
        GameObject* holder;
        Engine::BoxCollider2D* box;
        Engine::CircleCollider2D* circle;
        GameObject* elsewhere;
    };
    struct Row {
        const char* what;
        std::function<void(Scene&)> meet;
        std::function<void(Scene&)> part;
    };
    const auto animateRadius = [](Engine::CircleCollider2D& circle, float radius) {
        const auto clip = Engine::AnimationClip::FromJson(
            Engine::Json::parse(R"({"curves": [{"path": "Circle", "property": "CircleCollider2D.radius", "keys": [[0, )" +
                                std::to_string(radius) + "]]}]}"),
            "test");
        Engine::ClipBindings(*circle.GetGameObject().Parent()).Apply(*clip, 0);
    };
    const std::vector<Row> rows = {
        {"the holder moved", [](Scene& s) { s.holder->GetTransform().SetPosition({0.5f, 0, 0}); },
         [](Scene& s) { s.holder->GetTransform().SetPosition({2, 0, 0}); }},
        {"the holder scaled", [](Scene& s) { s.holder->GetTransform().SetLocalScale({4, 1, 1}); },
         [](Scene& s) { s.holder->GetTransform().SetLocalScale({1, 1, 1}); }},
        {"the box resized", [](Scene& s) { s.box->SetSize({3.2f, 1}); }, [](Scene& s) { s.box->SetSize({1, 1}); }},
        {"the box's offset", [](Scene& s) { s.box->SetOffset({-1.5f, 0}); }, [](Scene& s) { s.box->SetOffset({0, 0}); }},
        {"the circle's radius", [](Scene& s) { s.circle->SetRadius(1.6f); }, [](Scene& s) { s.circle->SetRadius(0.5f); }},
        {"the circle's radius set by a clip", [&](Scene& s) { animateRadius(*s.circle, 1.6f); },
         [&](Scene& s) { animateRadius(*s.circle, 0.5f); }},
        {"the holder re-parented under an object over the zone",
         [](Scene& s) { s.holder->GetTransform().SetParent(&s.elsewhere->GetTransform(), false); },
         [](Scene& s) { s.holder->GetTransform().SetParent(nullptr, false); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Engine::World::Reset();
        TakeEvents();
        Add("Zone", {0, 0, 0}, true);
        Scene scene;
        scene.holder = &world.CreateObject("Holder");
        scene.holder->GetTransform().SetPosition({2, 0, 0});
        scene.box = &Add("Box", {2, 0, 0}, false, scene.holder);
        scene.circle = &Add<Engine::CircleCollider2D>("Circle", {2, 0, 0}, false, scene.holder);
        scene.elsewhere = &world.CreateObject("Elsewhere");
        scene.elsewhere->GetTransform().SetPosition({-1.5f, 0, 0});
        world.Step(2);
        ASSERT_TRUE(TakeEvents().empty());

        row.meet(scene);
        world.Step();
        const Events met = TakeEvents();
        EXPECT_FALSE(met.empty());
        for (const std::string& event : met) EXPECT_NE(event.find("TriggerEnter"), std::string::npos) << event;
        world.Step(2);
        EXPECT_TRUE(TakeEvents().empty()) << "a still scene keeps its pairs";

        row.part(scene);
        world.Step();
        const Events parted = TakeEvents();
        EXPECT_EQ(parted.size(), met.size());
        for (const std::string& event : parted) EXPECT_NE(event.find("TriggerExit"), std::string::npos) << event;
    }
}

// Random moves of plain colliders, now and then of a trigger or of a holder with children, every
// tenth frame of all of them, now and then a box shrunk to nothing or grown back: after every
// frame the pairs the pass holds (told by its entries and exits) are exactly the overlapping
// trigger pairs of the scene, as a full pass would find them.
TEST_F(PhysicsTest, PairsKeptThroughRandomMovesAreThoseOfAFullPass) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-6, 6);
    std::uniform_real_distribution<float> nudge(-0.6f, 0.6f);
    std::vector<Engine::BoxCollider2D*> colliders;
    for (int index = 0; index < 60; ++index) {
        const bool trigger = index % 5 == 0;
        GameObject* parent = index >= 50 ? &colliders[0]->GetGameObject() : nullptr;
        auto& box = Add("C" + std::to_string(index), {spot(random), spot(random), 0}, trigger, parent);
        box.SetSize({1.5f, 1});
        colliders.push_back(&box);
    }
    std::set<std::pair<std::string, std::string>> held;
    Engine::BoxCollider2D* shrunk = nullptr;
    for (int frame = 0; frame < 300; ++frame) {
        const int moves = frame % 10 == 9 ? static_cast<int>(colliders.size()) : 1 + frame % 3;
        for (int move = 0; move < moves; ++move) {
            Engine::BoxCollider2D& collider = moves == static_cast<int>(colliders.size()) ? *colliders[move] : *colliders[random() % colliders.size()];
            if (collider.IsTrigger() && frame % 4 != 0 && moves < 10) continue;
            collider.GetTransform().Translate({nudge(random), nudge(random), 0});
        }
        if (frame % 7 == 6) {
            if (shrunk) {
                shrunk->SetSize({1.5f, 1});
                shrunk = nullptr;
            } else {
                shrunk = colliders[random() % colliders.size()];
                shrunk->SetSize({});
            }
        }
        world.Step();
        for (const std::string& event : TakeEvents()) {
            const size_t first = event.find(':');
            const size_t second = event.find(':', first + 1);
            const std::string self = event.substr(0, first);
            const std::string other = event.substr(second + 1, event.find('(') - second - 1);
            if (event.find("TriggerEnter") != std::string::npos) {
                EXPECT_TRUE(held.emplace(self, other).second) << "entered twice: " << event;
            } else {
                EXPECT_EQ(held.erase({self, other}), 1u) << "left without entering: " << event;
            }
        }
        std::set<std::pair<std::string, std::string>> overlapping;
        for (Engine::Collider2D* a : colliders) {
            for (Engine::Collider2D* b : colliders) {
                if (a == b || !(a->IsTrigger() || b->IsTrigger())) continue;
                if (Engine::Shape2D::Overlap(a->WorldShape(), b->WorldShape()))
                    overlapping.emplace(a->GetGameObject().Name(), b->GetGameObject().Name());
            }
        }
        ASSERT_EQ(held, overlapping) << "frame " << frame;
    }
}

}  // namespace
}  // namespace PhysicsTests
