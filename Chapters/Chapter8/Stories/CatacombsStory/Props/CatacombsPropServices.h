#pragma once

#include <string>

namespace Engine {
class Component;
}

namespace Game {

struct Checkpoint;
class CheckpointService;
class EnvironmentStorage;
class InventoryService;
class ItemDefinitionService;
class PlayerProgressService;
class SoundManager;
class StaticStoryText;

// The current story's services as a Catacombs prop takes them when its scene starts, with what
// every prop does with them. Outside a room scene there are none and every call does nothing.
struct CatacombsPropServices {
    PlayerProgressService* progress = nullptr;
    CheckpointService* checkpoints = nullptr;
    InventoryService* inventory = nullptr;
    ItemDefinitionService* itemDefinitions = nullptr;
    EnvironmentStorage* environment = nullptr;

    static CatacombsPropServices Take();

    // The story's checkpoint of that name; a name the story lacks is logged naming the owner.
    const Checkpoint* Find(const std::string& checkpointName, const Engine::Component& owner) const;
    bool HasReached(const std::string& checkpointName) const;
    // Reaching a checkpoint already reached, or none, changes nothing.
    void Reach(const Checkpoint* checkpoint) const;
    // An item is selected in the inventory bar and its definition bears exactly this name.
    bool SelectedIs(const std::string& itemName) const;
    // Removes the owned item of that name; nothing when it is not owned.
    void Remove(const std::string& itemName) const;
    // Adds the item of that name from the story's items, without content; an unknown name is
    // logged naming the owner.
    void Add(const std::string& itemName, const Engine::Component& owner) const;
};

// What a prop tapped without its item says: the text when set, then the sound when set.
void SayRefused(StaticStoryText* text, SoundManager* sound);

// Moves the player to the current room's scene of that name; a name the room lacks (or no room)
// leaves the player where they are, with the navigation's warning.
void MoveToRoomScene(const std::string& sceneName);

}  // namespace Game
