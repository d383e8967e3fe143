/*
 * Handles a tap on the object by comparing the selected inventory item with ItemName: a match uses
 * the item up and reaches the checkpoint, and anything else, including no selection, shows the
 * story text if one is set.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Wires/HomeStoryElectricityWireSolvable.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"

namespace Game {

void HomeStoryElectricityWireSolvable::OnPointerUpAsButton() {
    auto* inventory = GameController::Instance().InventoryService();
    const auto* selected = SelectedItemDefinition(inventory);
    if (selected && selected->Name == ItemName) {
        // The item is taken from the inventory before the checkpoint is reached, and the return
        // keeps the text for taps that fail.
        inventory->RemoveItem(selected);
        ReachStoryCheckpoint(checkpointName, *this);
        return;
    }
    if (auto* text = storyText.Get()) text->DisplayText();
}

void HomeStoryElectricityWireSolvable::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryElectricityWireSolvable, BufferedMonoBehaviour>("HomeStoryElectricityWireSolvable")
        .Field("checkpointName", &HomeStoryElectricityWireSolvable::checkpointName)
        .Field("storyText", &HomeStoryElectricityWireSolvable::storyText);
}

}  // namespace Game
