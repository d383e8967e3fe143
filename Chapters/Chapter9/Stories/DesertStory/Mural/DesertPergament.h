#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/ScreenDrag.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// The parchment, dragged within its limits; every release is reported.
class DesertPergament : public Engine::Component {
public:
    Engine::Vector2 xLimits;
    Engine::Vector2 yLimits;

    // Sender: the parchment.
    Engine::Event<> Moved;

    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    ScreenDrag drag;
};

// A parchment dropped near its place glides the rest of the way under an animation transaction;
// on arrival the checkpoint is reached.
class DesertPergamentCheckpoint : public Engine::Component {
public:
    static constexpr float positionEpsilon = 0.5f;
    static constexpr float lerpEpsilon = 0.03f;

    std::string checkpointName;
    Engine::Handle<DesertPergament> pergament;
    Engine::Handle<Engine::GameObject> correctPosition;
    float lerpStep = 0;
    Engine::Handle<SoundManager> lerpSound;  // optional

    bool IsGliding() const { return canLerp; }

    void LerpPergament();
    void ReachCheckpoint();
    void PlayLerpSound();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { animTransaction.FinishIfOpen(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnMoved();
    float Distance() const;

    DesertServices services;
    HeldAnimationTransaction animTransaction;
    Engine::Subscription moved;
    bool canLerp = false;
};

}  // namespace Game
