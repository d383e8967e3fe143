/*
 * Draws a cable as a two-point line from this object to the head, refreshed on every update so
 * that it follows both ends. Without a line renderer it logs a warning and stays idle.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Slingshot/PlugBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/LineRenderer.h"

namespace Game {

void PlugBehaviour::OnStart() {
    auto* found = GetComponent<Engine::LineRenderer>();
    if (!found) {
        Engine::Log::Warning("Cable \"{0}\" has no line; it is not drawn.", GetGameObject().Name());
        return;
    }
    line = *found;
    found->SetUseWorldSpace(true);
    found->SetPositionCount(2);
    // Places both ends at once instead of waiting for the first update.
    OnUpdate();
}

void PlugBehaviour::OnUpdate() {
    auto* found = line.Get();
    if (!found) return;
    found->SetPosition(0, GetTransform().Position());
    // If the head is gone, the far end keeps its last position.
    if (auto* end = head.Get()) found->SetPosition(1, end->GetTransform().Position());
}

void PlugBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PlugBehaviour>("PlugBehaviour").Field("head", &PlugBehaviour::head);
}

}  // namespace Game
