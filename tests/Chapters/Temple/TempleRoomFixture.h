/*
 * Turns chosen progress into an entered room and offers lookups into it that report what is absent
 * by its path. Enter hands a Seed to the base fixture's EnterRoom; EnterBefore first works out the
 * seed from the checkpoints' requirements. The lookups search the entered room, so one of these
 * two comes first.
 */
#pragma once

#include "tests/Support/ShippedRoomTestSupport.h"

#include "Engine/Core/Transform.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The Temple story's shipped rooms, entered with chosen progress, with short ways to what its
// tests look at.
class TempleRoomTest : public ShippedRoomTest {
protected:
    // The empty defaults let a test give only the leading members: Seed{{"SOLVED_PATH_BOARD"}}
    // sets reached alone.
    struct Seed {
        std::vector<std::string> reached = {};
        std::map<std::string, std::string> stored = {};
        std::vector<std::string> items = {};
    };

    static Game::EnvironmentStorage& Storage() { return *Controller().EnvironmentStorage(); }
    static bool HasReached(const std::string& checkpoint) { return Reached(checkpoint); }
    static bool Owns(const std::string& item) { return HasItem(item); }
    // The fallback tells a key that was never stored from one stored empty.
    static std::string Stored(const std::string& key) { return Storage().Get(key, "<none>"); }
    static std::string CurrentRoomScene() { return CurrentRoomSceneName(); }

    // An overload, since a default argument of Seed() would need Seed's initialisers before the
    // enclosing class is complete.
    void Enter(const std::string& roomScene) { Enter(roomScene, Seed()); }
    void Enter(const std::string& roomScene, const Seed& seed) {
        RoomProgress progress;
        progress.Reached(seed.reached).Holding(seed.items);
        for (const auto& [key, value] : seed.stored) progress.Set(key, value);
        ASSERT_NO_FATAL_FAILURE(EnterRoom("TempleStory", roomScene, progress));
    }

    // Enters with every checkpoint the given one needs (directly or through others) reached first,
    // in an order that reaches each after what it needs, and then the seed's own.
    void EnterBefore(const std::string& roomScene, const std::string& checkpoint) { EnterBefore(roomScene, checkpoint, Seed()); }
    void EnterBefore(const std::string& roomScene, const std::string& checkpoint, Seed seed) {
        // The first entry makes the story's checkpoints available to look up; the one at the end
        // starts over with the road.
        Enter(roomScene);
        std::vector<std::string> road;
        std::function<void(const Game::Checkpoint&)> add = [&](const Game::Checkpoint& next) {
            // Each requirement is added after its own: if C needs A and B, and B needs A, the road
            // to C is A, B. The target itself stays out. The recursion ends only if the
            // requirements form no cycle.
            for (const auto* required : next.Required) {
                if (!required || std::find(road.begin(), road.end(), required->Name) != road.end()) continue;
                add(*required);
                road.push_back(required->Name);
            }
        };
        const auto* target = Controller().CheckpointService()->Find(checkpoint);
        ASSERT_NE(target, nullptr) << checkpoint;
        add(*target);
        seed.reached.insert(seed.reached.begin(), road.begin(), road.end());
        Enter(roomScene, seed);
    }

    // Hides the base's Find, which returns a pointer; call that one where the object may be
    // absent.
    Engine::GameObject& Find(const std::string& path) {
        auto* object = ShippedRoomTest::Find(path);
        if (!object) ADD_FAILURE() << "no object " << path;
        return *object;
    }
    template <typename T>
    T& Get(const std::string& path) {
        auto* component = Find(path).GetComponent<T>();
        if (!component) ADD_FAILURE() << "no component on " << path;
        return *component;
    }
    Engine::Vector3 PositionOf(const std::string& path) { return Find(path).GetTransform().Position(); }

    // Selects the item in the inventory bar by tapping its container.
    void SelectItem(const std::string& item) {
        auto* content = ShippedRoomTest::Find("Hud/InventoryBar/Content");
        ASSERT_NE(content, nullptr);
        const auto& slots = content->GetTransform();
        for (size_t i = 0; i < slots.ChildCount(); ++i) {
            // A container is recognised by the picture it holds, which is named after the item.
            if (slots.GetChild(i).Find("PictureHolder/" + item)) {
                ASSERT_TRUE(pointer.TapUi(slots.GetChild(i).GetGameObject())) << item;
                return;
            }
        }
        ADD_FAILURE() << "no " << item << " in the inventory bar";
    }

    size_t WarningsAndErrors() const {
        size_t count = 0;
        // Relies on the levels being ordered by severity, so that errors count too.
        for (const auto& entry : world.Log().Entries()) count += entry.level >= Engine::LogLevel::Warning ? 1 : 0;
        return count;
    }
};
