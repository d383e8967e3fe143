#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/AlchemyPressBehaviour.h"

namespace Game {

// A lever of the alchemy machine. It is switched on by the story (its enabling animation ends
// with SetEnabled, or AlreadyEnabled shows it on at once) and only then answers presses.
class AlchemyLeverBehaviour : public AlchemyPressBehaviour {
public:
    static constexpr const char* EnableTrigger = "Enable";
    static constexpr const char* AlreadyEnabledTrigger = "AlreadyEnabled";

    // May be empty.
    Engine::Handle<SoundManager> leverSound;

    void EnableLever();
    void AlreadyEnabled();
    // Animation events.
    void SetEnabled() { isEnabled = true; }
    void FinishedPressing() { FinishPress(); }

    bool IsEnabled() const { return isEnabled; }

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool isEnabled = false;
};

}  // namespace Game
