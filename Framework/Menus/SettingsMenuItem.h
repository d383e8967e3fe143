#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class Image;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// One button that the settings menu fans out and gathers back.
class SettingsMenuItem : public Engine::Component {
public:
    Engine::Transform& Trans() const;
    // The image on its object (nullptr when there is none).
    Engine::Image* GetImage() const;

    void OnCreate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Transform* trans = nullptr;
    Engine::Handle<Engine::Image> image;
};

}  // namespace Game
