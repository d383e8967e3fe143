#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;
class TempleDoorBrick;
struct Checkpoint;

// The brick door: every press is stored at once (the pressed bricks' names joined with "_"), and
// once as many bricks are pressed as the order holds the door plays "Finish" (the checkpoint is
// reached at its end) or "Reset" (its event brings every pressed brick out again). The bricks are
// children of its "Bricks" object under their own names.
class TempleDoorBrickRoot : public Engine::Component {
public:
    static constexpr const char* key = "Temple Door Pressed Bricks";
    static constexpr const char* separator = "_";

    // Editor fields.
    std::vector<Engine::Handle<TempleDoorBrick>> bricks;
    std::vector<Engine::Handle<TempleDoorBrick>> correctBricks;
    std::string checkpointName;
    Engine::Handle<SoundManager> doorSound;

    const std::vector<TempleDoorBrick*>& PressedBricks() const { return pressedBricks; }

    void LoadStateFromEnvironment();
    void SaveStateToEnvironment() const;

    // Animation events.
    void ResetPuzzle();
    void FinishPuzzle();
    void PlayDoorSound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnPressed(TempleDoorBrick& brick);
    TempleDoorBrick* FindBrick(const std::string& name) const;
    bool IsCorrect(const std::vector<std::string>& names) const;

    std::vector<TempleDoorBrick*> pressedBricks;
    std::vector<std::string> brickNames;
    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animTransaction;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
