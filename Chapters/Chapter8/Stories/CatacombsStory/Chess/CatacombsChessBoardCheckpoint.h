#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsPropServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct Checkpoint;
class CatacombsChessBoardPieces;
class SoundManager;

// Plays the chess puzzle's dissolve once the pieces complete, and reaches the checkpoint at its end
// (animation events PlaySound and FinishAnimation).
class CatacombsChessBoardCheckpoint : public Engine::Component {
public:
    std::string checkpointName;
    Engine::Handle<CatacombsChessBoardPieces> pieces;
    // May be empty.
    Engine::Handle<SoundManager> soundManager;

    bool IsAnimating() const { return isAnimating; }

    void OnCompleted(void* sender, const Engine::EventArgs& e);
    void FinishAnimation();
    void PlaySound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CatacombsPropServices services;
    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animTransaction;
    bool isAnimating = false;
    Engine::Subscription completed;
};

}  // namespace Game
