/*
 * Colours a leaf's blade on every update: the leaf's angle between its limits becomes a fraction
 * from 0 to 1, which blends the closed and open colours.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLeafTint.h"

#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLiana.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Game {

float TempleLeafTint::Openness() const {
    const auto* target = leaf.Get();
    if (!target) return 0;
    // Tested before the division so that a leaf counted as open gets the full colour: with limits
    // 0 and 90 and an epsilon of 1, 89.5 gives 1 and not 0.994.
    if (target->IsCompleted()) return 1;
    const float span = target->maxRotation - target->minRotation;
    // Equal limits would divide by zero, and reversed ones would flip the sign.
    if (span <= 0) return 0;
    return Engine::Mathf::Clamp((target->Rotation() - target->minRotation) / span, 0.0f, 1.0f);
}

void TempleLeafTint::OnUpdate() {
    if (auto* sprite = blade.Get()) sprite->SetColor(Engine::Color::Lerp(closedColor, openColor, Openness()));
}

void TempleLeafTint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleLeafTint>("TempleLeafTint")
        .Field("leaf", &TempleLeafTint::leaf)
        .Field("blade", &TempleLeafTint::blade)
        .Field("closedColor", &TempleLeafTint::closedColor)
        .Field("openColor", &TempleLeafTint::openColor);
}

}  // namespace Game
