/*
 * Lets physics tests build colliders in one call and read back, as text, what each object was
 * told. Add gives every object it makes a recorder writing to the fixture's one shared list,
 * stepping the world makes the hooks run, and TakeEvents hands over the lines gathered so far, so
 * a test checks one stretch of frames at a time.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace PhysicsTests {

using Events = std::vector<std::string>;

// Writes "<object>:<hook>:<other object>(<other's tag>)" for every physics hook it receives, and
// runs an optional reaction to trigger entries.
class ContactRecorder : public Engine::Component {
public:
    ContactRecorder() = default;
    explicit ContactRecorder(Events& log) : log(&log) {}

    void OnTriggerEnter(Engine::Collider2D& other) override {
        // Logged before the reaction runs, so the line stands whatever the reaction does to the
        // scene.
        Add("TriggerEnter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Engine::Collider2D& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(Engine::Collider2D& other) override {
        Add("CollisionEnter", other);
        if (onCollision) onCollision(other);
    }

    std::function<void(Engine::Collider2D&)> onEnter;
    std::function<void(Engine::Collider2D&)> onCollision;

private:
    void Add(const char* hook, Engine::Collider2D& other) {
        if (log) {
            log->push_back(GetGameObject().Name() + ":" + hook + ":" + other.GetGameObject().Name() + "(" +
                           other.GetGameObject().Tag() + ")");
        }
    }

    // Not owned; when null, nothing is written but the reactions still run.
    Events* log = nullptr;
};

class PhysicsTest : public ::testing::Test {
protected:
    template <typename C = Engine::BoxCollider2D>
    C& Add(const std::string& name, const Engine::Vector3& position, bool trigger = false, Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object = world.CreateObject(name, parent);
        // Set after parenting, and in world space, so a child does not shift by its parent's
        // position.
        object.GetTransform().SetPosition(position);
        C& collider = object.AddComponent<C>();
        collider.SetTrigger(trigger);
        object.AddComponent<ContactRecorder>(events);
        return collider;
    }

    // Empties the list in place: the recorders keep pointing at the same vector.
    Events TakeEvents() { return std::exchange(events, {}); }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver driver{world};  // registers the physics types
    Events events;
};

}  // namespace PhysicsTests
