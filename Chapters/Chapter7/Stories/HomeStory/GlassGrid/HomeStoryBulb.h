#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// The closet lamp's slot: the closet grid and the transparent grid laid on it, each reaching its
// own checkpoint.
class HomeStoryBulbConditionals : public Engine::Component {
public:
    static constexpr const char* ClosetGridCheckpoint = "ClosetGridPutDown";
    static constexpr const char* TransparentGridCheckpoint = "TransparentGridPutDown";
    static constexpr const char* ClosetGridItem = "ClosetGrid";
    static constexpr const char* TransparentGridItem = "TransparentGrid";

    // Lays the selected grid item on the lamp; any other item or none does nothing.
    void Press();

    void OnPointerUpAsButton() override { Press(); }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The lamp itself: a tap plays its "Move" animation and lays the selected item on its slot.
class HomeStoryBulbClick : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<SoundManager> bulbSound;  // may be empty
    Engine::Handle<HomeStoryBulbConditionals> bulbConditionals;

    // Animation events.
    void FinishAnimation() { isPlaying = false; }
    void PlaySound();

    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool isPlaying = false;
};

}  // namespace Game
