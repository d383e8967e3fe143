#pragma once

#include "Engine/Core/Handle.h"
#include "Framework/Menus/SpriteButtons/TimedPressButtonBehaviour.h"

namespace Game {

class ChapterUIBehaviour;

// The hub's credits button: its press opens the credits pop-up of the chapter screen.
class CreditsButtonBehaviour : public TimedPressButtonBehaviour {
public:
    void Pressed() override;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<ChapterUIBehaviour> uIBehaviour;
};

}  // namespace Game
