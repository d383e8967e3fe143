#pragma once

#include <string>

namespace Engine {
class Component;
}

namespace Game {

class CheckpointService;
class EnvironmentStorage;
class InventoryService;
class PlayerProgressService;

// The current story's services as a Desert prop takes them when it starts, with the few things
// every prop does with them. Outside a room scene there are none and every call does nothing.
struct DesertServices {
    PlayerProgressService* progress = nullptr;
    CheckpointService* checkpoints = nullptr;
    InventoryService* inventory = nullptr;
    EnvironmentStorage* environment = nullptr;

    static DesertServices Take();

    bool HasReached(const std::string& checkpointName) const;
    // Reaches the checkpoint of that name (nothing when already reached); a name the story lacks
    // is logged naming the owner.
    void Reach(const std::string& checkpointName, const Engine::Component& owner) const;
    // An item is selected in the inventory bar and its definition has this name.
    bool SelectedIs(const std::string& itemName) const;
    // The name of the selected item's definition; "" when nothing is selected.
    std::string SelectedName() const;
    bool Owns(const std::string& itemName) const;
    // Removes the owned item of that name; nothing when it is not owned.
    void Remove(const std::string& itemName) const;
    void Store(const std::string& key, const std::string& value) const;
};

}  // namespace Game
