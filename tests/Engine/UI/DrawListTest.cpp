// What the window backend is given to draw.

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiDrawList.h"
#include "tests/Engine/UI/UiTestSupport.h"

namespace UiTests {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UiDrawItem;

// Reads each item's graphic without a null check, so every item passed in must have one, text
// included.
std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> names;
    for (const UiDrawItem& item : items) names.push_back(item.graphic->GetGameObject().Name());
    return names;
}

TEST_F(UiTest, TheDrawListFollowsCanvasAndSiblingOrderWithGroupAlphaTintsAndMasks) {
    GameObject& hud = MakeCanvas("Hud");
    // Hud is created first but sorts above Back, so the order expected below can't come from
    // creation order.
    hud.GetComponent<Engine::Canvas>()->SetSortingOrder(5);
    GameObject& back = MakeCanvas("Back");
    MakeBox("Backdrop", back, {1920, 1080});

    GameObject& panel = MakeBox("Panel", hud, {400, 400});
    panel.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    panel.AddComponent<Engine::RectMask>();
    GameObject& first = MakeBox("First", panel, {100, 100}, {-100, 0});
    first.GetComponent<Engine::Image>()->SetColor({1, 0, 0, 0.8f});
    // Wider than the 400 panel, so it overhangs the mask by 100 on each side.
    GameObject& second = MakeBox("Second", panel, {600, 100});
    second.AddComponent<Engine::Button>().SetInteractable(false);
    GameObject& label = second.CreateChild("Label");
    Place(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label.AddComponent<Engine::Text>().SetText("Ieșire");
    world.Step();

    std::vector<Engine::UiCanvasDraw> canvases = Engine::CollectUiDrawList();
    // Stops the test here on a wrong count, since the lines below index both canvases.
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(Names(canvases[0].items), (std::vector<std::string>{"Backdrop"}));
    EXPECT_EQ(Names(canvases[1].items), (std::vector<std::string>{"Panel", "First", "Second", "Label"}));

    // This reference dangles once canvases is assigned again below; use it only before that.
    const std::vector<UiDrawItem>& items = canvases[1].items;
    // Its own alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_EQ(items[1].color, Color(1, 0, 0, 0.4f));
    EXPECT_EQ(items[2].color, Color(0.78f, 0.78f, 0.78f, 0.25f));  // not interactable, in the group
    EXPECT_EQ(items[3].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(items[3].text->GetText(), "Ieșire");
    // The corners stay unclipped: 960 - 600 / 2 = 660 and 540 - 100 / 2 = 490. The cut is carried
    // by clipRect, the panel's own 400 x 400 square.
    EXPECT_EQ(items[2].corners[0], Engine::Vector3(660, 490, 0));
    ASSERT_TRUE(items[2].clipped);
    EXPECT_EQ(items[2].clipRect, Engine::Rect(760, 340, 400, 400));

    // Raising a sibling draws it later.
    first.GetTransform().SetAsLastSibling();
    // No world step comes between, so the new sibling order must show at once. Label moves with
    // its parent Second.
    canvases = Engine::CollectUiDrawList();
    EXPECT_EQ(Names(canvases[1].items), (std::vector<std::string>{"Panel", "Second", "Label", "First"}));
}

}  // namespace
}  // namespace UiTests
