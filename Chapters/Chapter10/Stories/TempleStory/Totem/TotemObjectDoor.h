#pragma once

#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemFaceBehaviour.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;
struct Checkpoint;

enum class TotemDoor { CLOSED = 0, OPENED = 1 };

// A door of the totem that opens when every segment shows its kind of face. While open it takes
// its item, which reaches its checkpoint. Its state is stored as soon as it starts to move.
class TotemObjectDoor : public Engine::Component {
public:
    static constexpr const char* CLOSED_STATE = "CLOSED";
    static constexpr const char* OPENED_STATE = "OPENED";

    // Editor fields.
    TotemFaceType type = TotemFaceType::TYPE_1;
    std::string itemName;
    std::string checkpointName;
    std::string envKey;
    Engine::Handle<SoundManager> scrapeSound;

    TotemFaceType Type() const { return type; }
    TotemDoor TotemDoorWrapper() const { return totemDoor; }

    Engine::Event<Engine::EventArgs> Finished;

    void InitializeDoor(const std::string& value);
    void OpenDoor();
    void CloseDoor();
    void SaveStateToEnvironment() const;
    void ReachCheckpoint();

    // Animation events.
    void FinishOpen();
    void FinishClose();
    void PlaySound();

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetTrigger(const char* trigger) const;

    TotemDoor totemDoor = TotemDoor::CLOSED;
    Engine::Handle<Engine::Animator> animator;
    const Checkpoint* checkpoint = nullptr;
};

}  // namespace Game
