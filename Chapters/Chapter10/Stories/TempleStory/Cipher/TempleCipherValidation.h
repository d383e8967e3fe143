#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;
class TempleCipherRoot;
struct Checkpoint;

// The check button of the Temple code lock: a tap judges the code on the wheels and plays "Wrong",
// or "Correct" under an animation transaction, whose end reaches the checkpoint and moves to
// another room scene. A wheel still turning counts as wrong.
class TempleCipherValidation : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<TempleCipherRoot> root;
    std::string checkpointName;
    std::string sceneName;
    Engine::Handle<SoundManager> wrongSound;
    Engine::Handle<SoundManager> correctSound;

    bool IsPlayingAnim() const { return isPlayingAnim; }
    bool IsCurrentCodeCorrect() const;

    // Animation events.
    void FinishWrongAnimation();
    void FinishCorrectAnimation();
    void PlayWrongSound();
    void PlayCorrectSound();

    void OnStart() override;
    void OnDestroy() override;
    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::Animator> animator;
    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animationTransaction;
    bool isPlayingAnim = false;
};

}  // namespace Game
