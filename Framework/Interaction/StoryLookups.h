#pragma once

#include <string>

namespace Engine {
class Animator;
class Component;
}  // namespace Engine

namespace Game {

struct Checkpoint;
class CheckpointService;
class InventoryService;
struct ItemDefinition;

// The definition of the item selected in the inventory bar; nullptr when nothing is selected or
// outside a room scene.
const ItemDefinition* SelectedItemDefinition(const InventoryService* inventory);

// The checkpoint of that name in the story, or nullptr; a name the story lacks is logged naming
// the object that asked (nothing is logged outside a room scene, where there is no service).
const Checkpoint* FindCheckpoint(const CheckpointService* checkpointService, const std::string& checkpointName,
                                 const Engine::Component& owner);
void WarnUnknownCheckpoint(const std::string& checkpointName, const Engine::Component& owner);

// The animator on the component's object; nullptr, with a warning naming the object, when there is none.
Engine::Animator* RequireAnimator(const Engine::Component& owner);

}  // namespace Game
