#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// The cabin table's knock, played by the table's animation.
class TempleCabinTable : public Engine::Component {
public:
    // Editor field; may be empty.
    Engine::Handle<SoundManager> strikeSound;

    // Animation event.
    void PlayStrikeSound();

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The impact of the sack that falls from the gun trap, played by the sack's animation.
class TempleFallSackSound : public Engine::Component {
public:
    // Editor field; may be empty.
    Engine::Handle<SoundManager> impactSound;

    // Animation event.
    void PlaySound();

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
