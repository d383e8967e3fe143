/*
 * Copies an animated level into the cover's material each frame, using the sprite renderer found
 * once at the start; without a renderer it warns once and then does nothing.
 */
#include "Framework/ChapterSelection/CoverSpriteBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Game {

void CoverSpriteBehaviour::OnStart() {
    renderer = GetComponent<Engine::SpriteRenderer>();
    if (!renderer)
        Engine::Log::Warning("The cover \"{0}\" has no sprite renderer to dissolve.", GetGameObject().Name());
}

void CoverSpriteBehaviour::OnLateUpdate() {
    if (Engine::SpriteRenderer* sprite = renderer.Get()) {
        // The level is inverted: 0 gives 1, 0.25 gives 0.75 and 1 gives 0.
        sprite->GetMaterial().SetFloat(DissolveShaderValue, Engine::Mathf::Lerp(1.0f, 0.0f, DissolveLevel));
    }
}

void CoverSpriteBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CoverSpriteBehaviour>("CoverSpriteBehaviour")
        .Field("DissolveLevel", &CoverSpriteBehaviour::DissolveLevel);
}

}  // namespace Game
