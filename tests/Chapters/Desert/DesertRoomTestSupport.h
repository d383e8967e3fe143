#pragma once

#include "Framework/Hud/Inventory/InventoryScrollViewBehaviour.h"
#include "Framework/Hud/Inventory/ItemBehaviour.h"
#include "tests/Support/ShippedRoomTestSupport.h"

#include <map>
#include <string>
#include <vector>

// Taps the place of the item in the inventory bar.
inline void TapInventoryItem(Engine::Testing::PointerDriver& pointer, const std::string& item) {
    for (auto* slot : Engine::World::Current().FindObjectsOfType<Game::ItemBehaviour>()) {
        if (slot->Item() && slot->Item()->ItemDefinition && slot->Item()->ItemDefinition->Name == item) {
            ASSERT_TRUE(pointer.TapUi(slot->GetGameObject())) << item;
            return;
        }
    }
    FAIL() << "no inventory slot shows " << item;
}

// The Desert story's shipped room scenes on the shared room fixture, with the few things its
// tests ask often: earlier progress as one record, the stored values, the inventory bar and the
// moves between room scenes.
class DesertRoomTest : public ShippedRoomTest {
public:
    struct Seed {
        std::vector<std::string> reached;
        std::map<std::string, std::string> environment;
        std::vector<std::string> items;
    };

protected:
    static constexpr const char* Story = "DesertStory";

    // A fresh run of the game on the same save folder, entered at that room scene.
    void Enter(const std::string& roomScene, const Seed& seed = {}) {
        RoomProgress progress;
        progress.Reached(seed.reached).Holding(seed.items);
        for (const auto& [key, value] : seed.environment) progress.Set(key, value);
        EnterRoom(Story, roomScene, progress);
    }

    static std::string CurrentRoomScene() { return CurrentRoomSceneName(); }
    static void Reach(const std::string& checkpoint) {
        const auto* found = Controller().CheckpointService()->Find(checkpoint);
        ASSERT_NE(found, nullptr) << checkpoint;
        Controller().PlayerProgressService()->ReachCheckpoint(found);
    }
    static std::optional<std::string> Stored(const std::string& key) {
        return Controller().EnvironmentStorage()->Get(key);
    }
    static bool Owns(const std::string& item) { return HasItem(item); }
    static bool Animating() { return Controller().IsAnimationPlaying(); }

    // Taps the item's place in the inventory bar.
    void SelectItem(const std::string& item) { TapInventoryItem(pointer, item); }

    Engine::GameObject& Object(const std::string& path) {
        auto* found = world.FindAny(path);
        if (!found) ADD_FAILURE() << "no object " << path;
        return *found;
    }

    // Waits (at most `seconds`) for the room scene and its engine scene, then for the entry fade.
    bool Arrives(const std::string& roomScene, double seconds = 4) {
        const bool arrived = StepUntil(
            [&] { return CurrentRoomScene() == roomScene && ActiveScene() == "Desert" + roomScene; }, seconds);
        if (arrived) StepSeconds(0.6);
        return arrived;
    }

    std::vector<std::string> WarningsAndErrors() const {
        std::vector<std::string> found;
        for (const auto& entry : world.Log().Entries()) {
            if (entry.level >= Engine::LogLevel::Warning) found.push_back(entry.message);
        }
        return found;
    }
    bool Warned(const std::string& text) const {
        for (const auto& message : WarningsAndErrors()) {
            if (message.find(text) != std::string::npos) return true;
        }
        return false;
    }
};
