// Cached layouts: a rectangle is computed again exactly when something it comes from changed
// (a Transform above it, its parent's size, its anchors, its parent, the screen, a change made
// while it was hidden), and a still UI computes none.

#include "Engine/Core/Rect.h"
#include "Engine/Core/World.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiDrawList.h"
#include "tests/Engine/UI/UiTestSupport.h"

#include <array>
#include <cmath>

namespace UiTests {
namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;

// A panel in the screen's centre holding a frame stretched over it less a margin, and a badge in
// the frame's top right corner; a second panel in the bottom left corner to move the frame to.
class LayoutCacheTest : public UiTest {
protected:
    LayoutCacheTest()
        : canvas(MakeCanvas()),
          panel(Place(canvas.CreateChild("Panel"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0})),
          other(Place(canvas.CreateChild("Other"), {0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 10})),
          frame(Place(panel.GetGameObject().CreateChild("Frame"), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0})),
          badge(Place(frame.GetGameObject().CreateChild("Badge"), {1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0})) {
        frame.GetGameObject().AddComponent<Engine::Image>();
        badge.GetGameObject().AddComponent<Engine::Image>();
        world.Step();
    }

    // Each check reads the rectangles at once, then again after a frame.
    void ExpectLayout(const Rect& frameRect, const Rect& badgeRect) {
        for (int frames = 0; frames < 2; ++frames) {
            SCOPED_TRACE(frames == 0 ? "at once" : "after a frame");
            ExpectRect(frame.ScreenRect(), frameRect);
            ExpectRect(badge.ScreenRect(), badgeRect);
            world.Step();
        }
    }

    std::array<uint64_t, 4> Versions() const {
        return {panel.LayoutVersion(), other.LayoutVersion(), frame.LayoutVersion(), badge.LayoutVersion()};
    }

    GameObject& canvas;
    RectTransform& panel;
    RectTransform& other;
    RectTransform& frame;
    RectTransform& badge;
};

TEST_F(LayoutCacheTest, ARectangleFollowsEachChangeAboveIt) {
    ExpectLayout({770, 400, 380, 280}, {1100, 630, 50, 50});

    {
        // As a pop-up grows in: the rectangles below follow a Transform they do not lay out.
        SCOPED_TRACE("the parent's Transform scaled");
        panel.GetTransform().SetLocalScale({2, 2, 1});
        ExpectLayout({580, 260, 760, 560}, {1240, 720, 100, 100});
        panel.GetTransform().SetLocalScale({1, 1, 1});
        ExpectLayout({770, 400, 380, 280}, {1100, 630, 50, 50});
    }
    {
        SCOPED_TRACE("the parent resized");
        panel.SetSizeDelta({600, 500});
        ExpectLayout({670, 300, 580, 480}, {1200, 730, 50, 50});
    }
    {
        SCOPED_TRACE("an anchor changed");
        frame.SetAnchors({0, 0}, {0.5f, 1});
        ExpectLayout({670, 300, 280, 480}, {900, 730, 50, 50});
    }
    {
        // Its pivot stays where it was on screen; its size follows the new parent.
        SCOPED_TRACE("moved to another parent");
        frame.GetTransform().SetParent(&other.GetTransform());
        ExpectLayout({770, 500, 80, 80}, {800, 530, 50, 50});
    }
    {
        SCOPED_TRACE("the screen resized");
        Engine::Screen::SetSize(960, 540);
        ExpectLayout({385, 250, 40, 40}, {400, 265, 25, 25});
    }
    {
        SCOPED_TRACE("the parent resized while hidden, then shown");
        other.GetGameObject().SetActive(false);
        world.Step();
        other.SetSizeDelta({400, 100});
        world.Step();
        other.GetGameObject().SetActive(true);
        ExpectLayout({385, 250, 90, 40}, {450, 265, 25, 25});
    }
}

TEST_F(LayoutCacheTest, AStillUiComputesNoLayoutAndAChangeOnlyItsSubtree) {
    // The pointer rests on the badge while frames pass and the UI is drawn.
    pointer.MoveTo(CentreOf(badge.GetGameObject()));
    world.Step();
    std::vector<Engine::UiCanvasDraw> drawn;
    Engine::CollectUiDrawList(drawn);
    const auto still = Versions();
    for (int frame = 0; frame < 5; ++frame) {
        world.Step();
        Engine::CollectUiDrawList(drawn);
    }
    EXPECT_EQ(Versions(), still);

    // Moving the frame's Transform changes no size: nothing is computed again.
    frame.GetTransform().Translate({5, 0, 0});
    world.Step();
    EXPECT_EQ(Versions(), still);

    frame.SetSizeDelta({-40, -40});
    world.Step();
    const auto changed = Versions();
    EXPECT_EQ(changed[0], still[0]);
    EXPECT_EQ(changed[1], still[1]);
    EXPECT_GT(changed[2], still[2]);
    EXPECT_GT(changed[3], still[3]);
}

// A plain object between a canvas and an element, moved out of the canvas and back: the element
// leaves the screen's layout and comes back to it at once, though its own parent never changed.
TEST_F(LayoutCacheTest, AnElementFollowsAPlainObjectAboveItOutOfItsCanvasAndBack) {
    GameObject& holder = canvas.CreateChild("Holder");
    RectTransform& card = *MakeBox("Card", holder, {200, 100}).GetComponent<RectTransform>();
    world.Step();
    const Rect onScreen = card.ScreenRect();
    ExpectRect(onScreen, {860, 490, 200, 100});

    holder.GetTransform().SetParent(nullptr);
    const Rect outside = card.ScreenRect();
    EXPECT_FALSE(std::fabs(outside.x - onScreen.x) < 1 && std::fabs(outside.width - onScreen.width) < 1)
        << "still laid out as on the screen";
    holder.GetTransform().SetParent(&canvas.GetTransform());
    ExpectRect(card.ScreenRect(), onScreen);
}

// Each object's UI components are kept between draws: one added or destroyed since shows at once.
TEST_F(LayoutCacheTest, TheDrawListSeesComponentsAddedOrDestroyedSinceTheLastDraw) {
    std::vector<Engine::UiCanvasDraw> drawn;
    const auto alphas = [&] {
        Engine::CollectUiDrawList(drawn);
        std::vector<float> seen;
        for (const Engine::UiDrawItem& item : drawn.at(0).items) seen.push_back(item.color.a);
        return seen;
    };
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1}));

    auto& backdrop = panel.GetGameObject().AddComponent<Engine::Image>();
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1}));
    auto& group = frame.GetGameObject().AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.5f);
    EXPECT_EQ(alphas(), (std::vector<float>{1, 0.5f, 0.5f}));

    Engine::Destroy(backdrop);
    Engine::Destroy(group);
    world.Step();
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1}));
}

}  // namespace
}  // namespace UiTests
