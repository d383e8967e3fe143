/*
 * Copies the positions of its point objects into a line renderer on each update, so the drawn bolt
 * follows whatever moves them. The renderer is looked up once at start; without one the updates do
 * nothing.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Altar/LightningBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/LineRenderer.h"

namespace Game {

void LightningBehaviour::OnStart() {
    if (auto* found = GetComponent<Engine::LineRenderer>()) {
        line = *found;
    } else {
        Engine::Log::Warning("Lightning '{0}' has no line to draw.", GetGameObject().Name());
    }
}

void LightningBehaviour::OnUpdate() {
    auto* target = line.Get();
    if (!target) return;
    target->SetStartColor(color);
    target->SetEndColor(color);
    // Set before the loop so that the indices written there exist. Points that are gone still
    // count, which keeps the others at their own index.
    target->SetPositionCount(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        // A point whose object is gone keeps its last place.
        if (const auto* point = points[i].Get()) target->SetPosition(static_cast<int>(i), point->GetTransform().Position());
    }
}

void LightningBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<LightningBehaviour>("LightningBehaviour")
        .Field("points", &LightningBehaviour::points)
        .Field("color", &LightningBehaviour::color);
}

}  // namespace Game
