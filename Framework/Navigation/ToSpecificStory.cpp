/*
 * Turns a press on the button into its click animation, and publishes the component's fields and
 * end event to the type registry under their string names.
 */
#include "Framework/Navigation/ToSpecificStory.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"

namespace Game {

void ToSpecificStory::OnPointerDown() {
    // The Animator is looked up at each press; without one, the press only logs a warning.
    if (auto* animator = GetComponent<Engine::Animator>()) {
        animator->SetTrigger(ClickTrigger);
    } else {
        Engine::Log::Warning("ToSpecificStory on \"{0}\" has no Animator to play its click.", GetGameObject().Name());
    }
}

void ToSpecificStory::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ToSpecificStory>("ToSpecificStory")
        .Field("storyName", &ToSpecificStory::storyName)
        .Field("uIBehaviour", &ToSpecificStory::uIBehaviour)
        .Method("AnimationFinished", &ToSpecificStory::AnimationFinished);
}

}  // namespace Game
