#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;
class TotemBehaviour;
class TotemFaceBehaviour;

enum class TotemSegmentState { IDLE = 0, ROTATING = 1 };

// One turning segment of the totem: a tap asks the totem to turn it a quarter turn to its next
// face; the face shown is kept in the environment storage.
class TotemSegmentBehaviour : public Engine::Component {
public:
    static constexpr const char* DependencyGroup = "TempleSegmentsLoaded";

    // Editor fields.
    Engine::Handle<TotemBehaviour> controller;
    Engine::ObjectHandle facesParent;
    std::vector<Engine::Handle<TotemFaceBehaviour>> faces;
    float rotationTime = 0;
    int currentCode = 0;
    std::string envKey;
    Engine::Handle<SoundManager> rotateSound;

    bool IsInteractable = false;
    TotemSegmentState State() const { return state; }
    int CurrentCode() const { return currentCode; }
    // nullptr for a segment without faces.
    TotemFaceBehaviour* CurrentFace() const;

    Engine::Event<Engine::EventArgs> ValueChanged;
    Engine::Event<Engine::EventArgs> Clicked;

    void RotateOnce();
    void LoadStateFromEnvironment();
    void SetStateToEnvironment() const;
    void SetCorrectOrderInLayer() const;
    void PlaySound() const;

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Turn();
    int FaceCount() const { return static_cast<int>(faces.size()); }

    TotemSegmentState state = TotemSegmentState::IDLE;
};

}  // namespace Game
