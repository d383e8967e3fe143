#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

namespace Game {

class HomeLilyPadBehaviour;
class SoundManager;

enum class FrogState { IDLE = 0, JUMPING = 1 };

// The frog on the lily pads: it jumps from pad to pad in an eased arc, growing towards the top.
class HomeFrogBehaviour : public BufferedMonoBehaviour {
public:
    float jumpTime = 0.6f;
    Engine::Vector3 targetScale{1.3f, 1.3f, 1};
    // May be empty.
    Engine::Handle<SoundManager> jumpSound;

    // Raised when a jump ends.
    Engine::Event<Engine::EventArgs> Jumped;

    FrogState CurrentState() const { return currentState; }
    void Jump(HomeLilyPadBehaviour& pad);
    // Animation event.
    void PlayJumpSound();

    void BufferedOnStart() override { currentState = FrogState::IDLE; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence JumpTo(Engine::Vector3 target);

    FrogState currentState = FrogState::IDLE;
};

// The quadratic ease-in-out of the jump.
float EaseInOutQuad(float x);

}  // namespace Game
