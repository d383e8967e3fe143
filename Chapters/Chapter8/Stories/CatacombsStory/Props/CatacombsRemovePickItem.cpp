/*
 * Takes the configured item from the inventory once per story save, with a marker in the
 * environment storage as the memory between visits.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsRemovePickItem.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Engine/Core/TypeRegistry.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

namespace Game {

void CatacombsRemovePickItem::OnStart() {
    services = CatacombsPropServices::Take();
    // Without a storage the item stays too, since its removal could not be recorded and would be
    // repeated at the next start.
    if (!services.environment || StoredValue::Has(services.environment, key)) return;
    RemoveItem();
    services.environment->Set(key, DoneMarker);
}

void CatacombsRemovePickItem::RemoveItem() { services.Remove(itemName); }

void CatacombsRemovePickItem::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsRemovePickItem>("CatacombsRemovePickItem")
        .Field("itemName", &CatacombsRemovePickItem::itemName);
}

}  // namespace Game
