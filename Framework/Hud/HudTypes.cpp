/*
 * Enters the interface's component types in the type registry through each class's own
 * RegisterType, then hands the same registry on to the menu and debug registration functions.
 */
#include "Framework/Hud/HudTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Debug/DebugTypes.h"
#include "Framework/Hud/Hints/HintBehaviour.h"
#include "Framework/Hud/Hints/HintButtonBehaviour.h"
#include "Framework/Hud/Hints/HintContainerBehaviour.h"
#include "Framework/Hud/Inventory/InventoryScrollCues.h"
#include "Framework/Hud/Inventory/InventoryScrollViewBehaviour.h"
#include "Framework/Hud/Inventory/ItemBehaviour.h"
#include "Framework/Hud/Inventory/ItemTemplate.h"
#include "Framework/Menus/MenuTypes.h"

namespace Game {

void RegisterHudTypes(Engine::TypeRegistry& registry) {
    HintButtonBehaviour::RegisterType(registry);
    HintContainerBehaviour::RegisterType(registry);
    HintBehaviour::RegisterType(registry);
    InventoryScrollViewBehaviour::RegisterType(registry);
    InventoryScrollCues::RegisterType(registry);
    ItemBehaviour::RegisterType(registry);
    // Takes no registry: this installs the loader that item definitions get their pictures from,
    // and registers no component type.
    ItemTemplate::RegisterLoader();
    RegisterMenuTypes(registry);
    RegisterDebugTypes(registry);
}

}  // namespace Game
