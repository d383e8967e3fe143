#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Opens the game's outside pages; its operations are bound to controls in the scene.
class SocialMediaBehaviour : public Engine::Component {
public:
    static constexpr const char* FacebookUrl = "https://www.facebook.com/";
    static constexpr const char* YoutubeUrl = "https://www.youtube.com/";
    static constexpr const char* InstagramUrl = "https://www.instagram.com/";

    void OpenFacebook();
    void OpenYoutube();
    void OpenInstagram();

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
