#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/AlchemyPressBehaviour.h"

namespace Game {

// A colour tap of the alchemy machine: each press pours one drop of its colour.
class TapBehaviour : public AlchemyPressBehaviour {
public:
    // May be empty.
    Engine::Handle<SoundManager> tapSound;

    // Animation event.
    void FinishedRotating() { FinishPress(); }

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
