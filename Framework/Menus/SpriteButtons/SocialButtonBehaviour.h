#pragma once

#include "Framework/Menus/SpriteButtons/TimedPressButtonBehaviour.h"

#include <string>

namespace Game {

// A social-page button: its press opens `URL` in the browser (http and https addresses only).
class SocialButtonBehaviour : public TimedPressButtonBehaviour {
public:
    // Editor field.
    std::string URL;

    void Pressed() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
