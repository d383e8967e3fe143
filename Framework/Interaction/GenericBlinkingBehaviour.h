#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// Blinks a character's eyes at random for the life of the object: open eyes for WaitTime seconds,
// closed eyes for blinkTime seconds, and again.
class GenericBlinkingBehaviour : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> openEyes;
    Engine::Handle<Engine::SpriteRenderer> closedEyes;
    float blinkTime = 0;
    float averageWaitTime = 0;
    float minimumWaitTime = 0;

    // minimumWaitTime - averageWaitTime x ln(r), r uniform in (0, 1]: the minimum plus an
    // exponentially distributed time whose mean is averageWaitTime, drawn anew on every call and
    // never infinite.
    float WaitTime() const;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Blink();
    void ShowEyes(bool open);
};

}  // namespace Game
