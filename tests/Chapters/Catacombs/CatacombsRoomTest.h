#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Log.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "tests/Support/ShippedRoomTestSupport.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Where a Catacombs test starts: checkpoints reached, stored values, items held. Outside the
// fixture so that its defaults are known where the fixture's default arguments use them.
struct CatacombsSeed {
    std::vector<std::string> reached;
    std::map<std::string, std::string> environment = {};
    std::vector<std::string> items = {};
};

// The shipped Catacombs rooms on the shipped-room fixture. Enter seeds the named checkpoints
// together with every checkpoint they require (earliest first), stored values and items, so a
// test names only where the player stands on the road.
class CatacombsRoomTest : public ShippedRoomTest {
protected:
    static constexpr const char* Chapter = "Chapter8";
    static constexpr const char* Story = "CatacombsStory";

    using Seed = CatacombsSeed;

    static Game::EnvironmentStorage& Storage() { return *Controller().EnvironmentStorage(); }
    static std::string Stored(const std::string& key) { return Storage().Get(key, "<nothing>"); }

    void Enter(const std::string& name, const Seed& seed = {}) {
        RoomProgress progress;
        if (!seed.reached.empty()) {
            // The story's checkpoints are known once one of its rooms is current.
            ASSERT_NO_FATAL_FAILURE(EnterRoom(Story, name));
            std::set<std::string> added;
            for (const auto& checkpoint : seed.reached) AddWithRequired(checkpoint, progress, added);
        }
        for (const auto& [key, value] : seed.environment) progress.Set(key, value);
        progress.Holding(seed.items);
        ASSERT_NO_FATAL_FAILURE(EnterRoom(Story, name, progress));
    }
    // Shows the room again from the save files, as a new run would.
    void Reload(const std::string& name) { ASSERT_NO_FATAL_FAILURE(EnterRoom(Story, name)); }

    // Reaches a checkpoint in the room shown, with its required ones first.
    static void ReachWithRequired(const std::string& name) {
        const auto* checkpoint = Controller().CheckpointService()->Find(name);
        ASSERT_NE(checkpoint, nullptr) << name;
        for (const auto* required : checkpoint->Required) ReachWithRequired(required->Name);
        Controller().PlayerProgressService()->ReachCheckpoint(checkpoint);
    }

    // Any object by name or path, active or not.
    Engine::GameObject& Object(const std::string& path) const {
        Engine::GameObject* object = world.FindAny(path);
        if (!object) ADD_FAILURE() << "no object " << path;
        return *object;
    }
    template <typename T>
    T& Component(const std::string& path) const {
        T* component = Object(path).GetComponent<T>();
        if (!component) ADD_FAILURE() << "no such component on " << path;
        return *component;
    }
    bool Triggered(const std::string& path, const std::string& trigger) const {
        auto* animator = Object(path).GetComponent<Engine::Animator>();
        return animator && animator->WasTriggerSet(trigger);
    }
    bool Warned(const std::string& text) const { return world.Log().Contains(Engine::LogLevel::Warning, text); }
    bool WarnedAnything() const { return world.Log().Contains(Engine::LogLevel::Warning, ""); }

private:
    static void AddWithRequired(const std::string& name, RoomProgress& progress, std::set<std::string>& added) {
        const auto* checkpoint = Controller().CheckpointService()->Find(name);
        ASSERT_NE(checkpoint, nullptr) << name;
        if (added.contains(name)) return;
        for (const auto* required : checkpoint->Required) AddWithRequired(required->Name, progress, added);
        added.insert(name);
        progress.Reached({name});
    }
};
