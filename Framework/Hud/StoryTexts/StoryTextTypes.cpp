/*
 * Passes one type registry to each story text class in turn, so that a single call registers them
 * together.
 */
#include "Framework/Hud/StoryTexts/StoryTextTypes.h"

#include "Framework/Hud/StoryTexts/PopUpStory.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Hud/StoryTexts/StoryTextBehaviour.h"
#include "Framework/Hud/StoryTexts/WorldTextBehaviour.h"

namespace Game {

void RegisterStoryTextTypes(Engine::TypeRegistry& registry) {
    StaticStoryText::RegisterType(registry);
    StoryTextBehaviour::RegisterType(registry);
    WorldTextBehaviour::RegisterType(registry);
    // Names WorldTextBehaviour as its base type when it registers; the base is registered just
    // before it.
    TextPictureBehaviour::RegisterType(registry);
    PopUpStory::RegisterType(registry);
}

}  // namespace Game
