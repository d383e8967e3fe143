/*
 * Builds one scene of sprites and checks the names that come back from back to front. The layer
 * decides first, then the order within it, then the depth, and a sorting group takes its place
 * among the others as a single unit.
 */
#include "Engine/Core/Layers.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "RenderTestSupport.h"

#include <string>
#include <vector>

using namespace Engine;

TEST_F(RenderTest, DrawOrderSortsByLayerOrderGroupAndDepth) {
    SortingLayers::Set({"Background", "Default", "Foreground"});
    auto sprite = [&](const std::string& name, int order, GameObject* parent = nullptr) -> SpriteRenderer& {
        auto& renderer = world.CreateObject(name, parent).AddComponent<SpriteRenderer>();
        renderer.SetSortingOrder(order);
        return renderer;
    };

    sprite("Front", 6);
    // An order of 100 does not lift it: its layer comes before Default.
    sprite("Backdrop", 100).SetSortingLayerName("Background");
    sprite("Back", 0);
    auto& group = world.CreateObject("Group");
    group.AddComponent<SortingGroup>().SetSortingOrder(5);
    // Orders 100 and -3 rank only inside the group, which itself stands at 5, between Back and
    // Front.
    sprite("Inside high", 100, &group);
    sprite("Inside low", -3, &group);
    // Same layer and order as the group, nearer the camera: drawn after it.
    sprite("Near", 5).GetTransform().SetPosition({0, 0, -1});
    // This sprite, the inactive one and the mask must all be left out.
    sprite("Hidden", 50).SetEnabled(false);
    sprite("Inactive", 50).GetGameObject().SetActive(false);
    world.CreateObject("Mask").AddComponent<SpriteMask>();

    std::vector<std::string> names;
    for (Renderer* renderer : DrawOrder::BackToFront(world.GetWorld())) names.push_back(renderer->GetGameObject().Name());
    // The layers are static state, which would otherwise carry over into later tests.
    SortingLayers::Reset();

    EXPECT_EQ(names, (std::vector<std::string>{"Backdrop", "Back", "Inside low", "Inside high", "Near", "Front"}));
}
