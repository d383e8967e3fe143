// Where the pointer goes: UI before world colliders, and a scroll view's drag against the taps of
// its cells.

#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiPointer.h"
#include "tests/Engine/UI/UiTestSupport.h"

#include <functional>

namespace UiTests {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

TEST_F(UiTest, UiInFrontOfAWorldColliderTakesTheTap) {
    GameObject& wall = world.CreateObject("Wall");
    wall.AddComponent<Engine::BoxCollider2D>().SetSize({20, 20});
    auto& wallPresses = wall.AddComponent<PressCounter>();

    // A screen-space pop-up over the middle of the screen.
    GameObject& canvas = MakeCanvas();
    GameObject& popUp = MakeBox("Pop-up", canvas, {400, 300});
    auto& popUpButton = popUp.AddComponent<Engine::Button>();
    // A button on a world-space canvas on a picture (with its own collider) at (-5, 2).
    GameObject& picture = world.CreateObject("Picture");
    picture.GetTransform().SetPosition({-5, 2, -1});
    picture.AddComponent<Engine::BoxCollider2D>().SetSize({3, 2});
    GameObject& closeUp = picture.CreateChild("Close-up");
    closeUp.AddComponent<Engine::Canvas>().SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    closeUp.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    GameObject& play = MakeBox("Play", closeUp, {100, 50});
    auto& playButton = play.AddComponent<Engine::Button>();
    world.Step();

    int popUpClicks = 0;
    int playClicks = 0;
    auto popUpSubscription = popUpButton.Clicked.Subscribe([&](void*, const Engine::EventArgs&) { ++popUpClicks; });
    auto playSubscription = playButton.Clicked.Subscribe([&](void*, const Engine::EventArgs&) { ++playClicks; });

    TapOn(popUp);
    TapOn(play);
    EXPECT_EQ(popUpClicks, 1);
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(wallPresses.presses, 0);

    // Faded out and letting the pointer through, the pop-up no longer covers the wall.
    auto& group = popUp.AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    TapOn(popUp);
    EXPECT_EQ(popUpClicks, 1);
    EXPECT_EQ(wallPresses.presses, 1);
}

// A cell that counts its taps through the UI's click handling.
class Cell : public Engine::Component, public Engine::UiClickHandler {
public:
    int taps = 0;
    void OnUiClick(const Engine::UiPointerEvent&) override { ++taps; }
};

class ScrollViewTest : public UiTest {
protected:
    // A 200 x 300 viewport in the screen's centre (so its top is at y = 690) holding a column
    // of 100-high cells, whose content grows to hold them all, as the inventory bar's does.
    void SetUp() override {
        GameObject& canvas = MakeCanvas();
        GameObject& view = MakeBox("Bar", canvas, {200, 300});
        view.AddComponent<Engine::RectMask>();
        scrollView = &view.AddComponent<Engine::ScrollView>();
        GameObject& contentObject = view.CreateChild("Content");
        content = &Place(contentObject, {0, 1}, {1, 1}, {0.5f, 1}, {0, 300}, {0, 0});
        *scrollView->GetTypeInfo()->FindField("content")->Get<Engine::Handle<RectTransform>>(*scrollView) = content;
        for (int i = 0; i < 6; ++i) {
            GameObject& cellObject = contentObject.CreateChild(fmt::format("Cell {0}", i));
            Place(cellObject, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 100}, {0, -100.0f * static_cast<float>(i)});
            cellObject.AddComponent<Engine::Image>();
            cells.push_back(&cellObject.AddComponent<Cell>());
        }
        content->SetHeight(600);
        world.Step();
    }

    std::vector<int> Taps() const {
        std::vector<int> taps;
        for (const Cell* cell : cells) taps.push_back(cell->taps);
        return taps;
    }
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        pointer.PressAt(from);
        world.Step();
        for (int i = 1; i <= steps; ++i) {
            pointer.MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            world.Step();
        }
        pointer.Release();
        world.Step();
    }

    Engine::ScrollView* scrollView = nullptr;
    RectTransform* content = nullptr;
    std::vector<Cell*> cells;
};

TEST_F(ScrollViewTest, ADragPastTheThresholdMovesTheContentAndCancelsTheTap) {
    const Vector2 cell0{960, 640};
    struct Row {
        const char* what;
        Vector2 from;
        Vector2 to;
        float contentY;  // anchored position after the gesture
        std::vector<int> taps;
    };
    const Row rows[] = {
        {"a tap", cell0, cell0, 0, {1, 0, 0, 0, 0, 0}},
        {"a wobble under the threshold", cell0, cell0 + Vector2(6, 5), 0, {1, 0, 0, 0, 0, 0}},
        // The cell moves along under the finger, so the release is over it: still no tap.
        {"a short drag up", cell0, cell0 + Vector2(0, 40), 40, {0, 0, 0, 0, 0, 0}},
        {"a drag up", cell0, cell0 + Vector2(0, 150), 150, {0, 0, 0, 0, 0, 0}},
        {"a drag too far up stops at the bottom", cell0, cell0 + Vector2(0, 1000), 300, {0, 0, 0, 0, 0, 0}},
        {"a drag too far down stops at the top", cell0, cell0 + Vector2(0, -1000), 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (Cell* cell : cells) cell->taps = 0;
        content->SetAnchoredPosition({0, 0});
        Drag(row.from, row.to);
        EXPECT_FALSE(scrollView->IsDragging());
        EXPECT_NEAR(content->AnchoredPosition().y, row.contentY, 0.001f);
        EXPECT_EQ(Taps(), row.taps);
    }
}

TEST_F(ScrollViewTest, ScrolledCellsAreTappedWhereTheyAreShownAndNotOutsideTheViewport) {
    Drag({960, 640}, {960, 790});  // up by 150: cell 2 spans 540..640
    pointer.TapAt({960, 600});
    // Cell 0 lies above the viewport now, clipped by its mask.
    pointer.TapAt({960, 740});
    EXPECT_EQ(Taps(), (std::vector<int>{0, 0, 1, 0, 0, 0}));

    // Content that grows is kept within the viewport.
    content->SetHeight(200);
    world.Step();
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.001f);
}

}  // namespace
}  // namespace UiTests
