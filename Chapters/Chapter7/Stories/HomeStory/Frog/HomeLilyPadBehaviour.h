#pragma once

#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

namespace Game {

enum class LilyPadPosition { UP = 0, DOWN = 1 };

// One lily pad of the frog's field: it flickers while the frog may jump onto it, sinks when the
// frog leaves it (a final pad never sinks) and comes up again on a reset.
class HomeLilyPadBehaviour : public BufferedMonoBehaviour {
public:
    bool isFinalPad = false;

    // Raised when the pointer is released over the pad.
    Engine::Event<Engine::EventArgs> Moved;

    bool IsFinalPad() const { return isFinalPad; }
    LilyPadPosition PadPosition() const { return padPosition; }

    void Flicker();
    void Idle();
    void MoveUp();
    void MoveDown();

    void BufferedOnStart() override { padPosition = LilyPadPosition::UP; }
    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetTrigger(const char* trigger, LilyPadPosition position);

    LilyPadPosition padPosition = LilyPadPosition::UP;
};

// The pad that brings every sunk pad up and the frog back to its start.
class HomeFrogResetBehaviour : public Engine::Component {
public:
    Engine::Event<Engine::EventArgs> Reset;

    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
