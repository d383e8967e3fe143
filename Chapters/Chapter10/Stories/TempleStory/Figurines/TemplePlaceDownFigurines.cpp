/*
 * Accepts a fixed series of items, one checkpoint per item. Start resolves the checkpoint names
 * into a list parallel to the item names. On a click the selected item is matched to its step: an
 * allowed step hands the item over for its checkpoint, and anything else gives the refusal
 * feedback.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TemplePlaceDownFigurines.h"

#include "Chapters/Chapter10/Stories/TempleStory/TempleHandOver.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Hud/StoryTexts/PopUpStory.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void TemplePlaceDownFigurines::OnStart() {
    // The two lists are read by the same index, so with unequal lengths the spot stays inactive
    // and clicks do nothing, not even refuse.
    if (itemNames.size() != checkpointNames.size()) {
        Engine::Log::Warning(MismatchWarning, itemNames.size(), checkpointNames.size());
        return;
    }
    const auto* checkpointService = GameController::Instance().CheckpointService();
    for (const auto& name : checkpointNames) checkpoints.push_back(FindCheckpoint(checkpointService, name, *this));
    active = true;
}

// The first entry with the selected name decides. The first step is open from the start; a later
// one needs the previous step's checkpoint, so the item at index 1 is accepted only once
// checkpointNames[0] is reached. Without a progress service only the first step can be accepted.
int TemplePlaceDownFigurines::AcceptedStep(const std::string& selectedName) const {
    const auto* progress = GameController::Instance().PlayerProgressService();
    for (size_t step = 0; step < itemNames.size(); ++step) {
        if (selectedName != itemNames[step]) continue;
        if (step == 0 || (progress && progress->HasReached(checkpointNames[step - 1]))) return static_cast<int>(step);
        return -1;
    }
    return -1;
}

void TemplePlaceDownFigurines::OnPointerUp() {
    if (!active) return;
    const auto* selected = SelectedItemDefinition(GameController::Instance().InventoryService());
    // Having nothing selected counts as no step and ends in the same refusal as a wrong item.
    const int step = selected ? AcceptedStep(selected->Name) : -1;
    if (step >= 0) {
        HandOverForCheckpoint(itemNames[static_cast<size_t>(step)], checkpoints[static_cast<size_t>(step)]);
        return;
    }
    PlaySound();
    ShowPopupStory();
    ShowStoryText();
}

void TemplePlaceDownFigurines::PlaySound() const {
    if (auto* sound = soundManager.Get()) sound->PlaySound();
}

void TemplePlaceDownFigurines::ShowPopupStory() const {
    if (auto* popUp = popUpStory.Get()) popUp->ShowStoryImage();
}

void TemplePlaceDownFigurines::ShowStoryText() const {
    if (auto* text = staticStoryText.Get()) text->DisplayText();
}

void TemplePlaceDownFigurines::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TemplePlaceDownFigurines>("TemplePlaceDownFigurines")
        .Field("itemNames", &TemplePlaceDownFigurines::itemNames)
        .Field("checkpointNames", &TemplePlaceDownFigurines::checkpointNames)
        .Field("popUpStory", &TemplePlaceDownFigurines::popUpStory)
        .Field("soundManager", &TemplePlaceDownFigurines::soundManager)
        .Field("staticStoryText", &TemplePlaceDownFigurines::staticStoryText);
}

}  // namespace Game
