// Which collider the pointer lands on: the live transform decides, and the front-most collider
// wins by depth, then renderer sorting, then hierarchy order.

#include "Engine/Core/Layers.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Engine/Input/PointerTestSupport.h"

#include <functional>

namespace PointerTests {
namespace {

using Engine::GameObject;
using Engine::Physics2D;
using Engine::Quaternion;
using Engine::Vector3;

// A dragged piece as the game's pieces do it: at the press it keeps the offset to the pointer's
// world point at its own screen depth, and every held frame it follows the pointer.
class DragFollower : public Engine::Component {
public:
    void OnPointerDown() override {
        const Engine::Camera* camera = Engine::Camera::Main();
        depth = camera->WorldToScreenPoint(GetTransform().Position()).z;
        offset = GetTransform().Position() - PointerWorld();
    }
    void OnPointerHeld() override { GetTransform().SetPosition(PointerWorld() + offset); }

private:
    Vector3 PointerWorld() const {
        const Engine::Vector2 screen = Engine::Input::PointerPosition();
        return Engine::Camera::Main()->ScreenToWorldPoint(Vector3(screen.x, screen.y, depth));
    }

    float depth = 0;
    Vector3 offset;
};

std::string NameOf(const Engine::Collider2D* collider) { return collider ? collider->GetGameObject().Name() : ""; }

// The object the last tap went down on, from the recorded events.
std::string LastDown(const Events& events) {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->ends_with(":Down")) return it->substr(0, it->size() - 5);
    }
    return "";
}

TEST_F(PointerTest, TapsFindCollidersWhereTheLiveTransformPutsThem) {
    BoxAt("Piece", {0, -3, 0}).AddComponent<DragFollower>();

    GameObject& wheel = world.CreateObject("Wheel");
    wheel.GetTransform().SetPosition({5, 0, 0});
    for (auto [name, local] : {std::pair{"North", Vector3(0, 1, 0)}, std::pair{"East", Vector3(1, 0, 0)}}) {
        GameObject& symbol = BoxAt(name, {}, {0.6f, 0.6f}, &wheel);
        symbol.GetTransform().SetLocalPosition(local);
    }

    // The child's world box is 1 wide (x -5.5..-4.5) and 2 high (y 1..3).
    GameObject& parent = world.CreateObject("Parent");
    parent.GetTransform().SetPosition({-5, 0, 0});
    parent.GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
    parent.GetTransform().SetLocalScale({2, 1, 1});
    BoxAt("Child", {}, {1, 1}, &parent).GetTransform().SetLocalPosition({1, 0, 0});
    world.Step();

    struct Row {
        const char* what;
        std::function<void()> before;
        Vector3 tap;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"the piece where it starts", [] {}, {0, -3, 0}, "Piece"},
        {"the piece dragged to a new place, tapped there", [&] { pointer.DragWorld({0, -3, 0}, {2, -1.5f, 0}); }, {2, -1.5f, 0}, "Piece"},
        {"its old place is empty", [] {}, {0, -3, 0}, ""},
        {"the wheel's top symbol before turning", [] {}, {5, 1, 0}, "North"},
        {"after a quarter turn the east symbol is in front", [&] { wheel.GetTransform().Rotate({0, 0, 1}, 90, Engine::Space::World); }, {5, 1, 0}, "East"},
        {"the north symbol went to the west", [] {}, {4, 0, 0}, "North"},
        {"child under a rotated, stretched parent: inside near the top", [] {}, {-5, 2.9f, 0}, "Child"},
        {"near a corner", [] {}, {-4.6f, 1.1f, 0}, "Child"},
        {"outside its width", [] {}, {-5.6f, 2, 0}, ""},
        {"outside its height", [] {}, {-5, 0.9f, 0}, ""},
        {"the parent moved by code", [&] { parent.GetTransform().SetPosition({-5, -2, 0}); }, {-5, 0.1f, 0}, "Child"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.before();
        TakeEvents();
        // The point query sees the new placement at once, before any frame.
        EXPECT_EQ(NameOf(Physics2D::OverlapPoint(row.tap)), row.expected);
        pointer.TapAtWorld(row.tap);
        EXPECT_EQ(LastDown(TakeEvents()), row.expected);
    }
}

class PickOrderTest : public PointerTest {
protected:
    void TearDown() override { Engine::SortingLayers::Reset(); }

    GameObject& Stacked(const std::string& name, float z, int sortingOrder, const char* sortingLayer = "Default") {
        GameObject& object = BoxAt(name, {0, 0, z});
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSortingOrder(sortingOrder);
        renderer.SetSortingLayerName(sortingLayer);
        return object;
    }

    std::vector<std::string> QueryOrder() const {
        std::vector<std::string> names;
        for (auto* collider : Physics2D::OverlapPointAll({0, 0})) names.push_back(NameOf(collider));
        return names;
    }
};

TEST_F(PickOrderTest, NearestTheCameraThenSortingThenLaterInHierarchy) {
    Engine::SortingLayers::Set({"Back", "Default", "Front"});
    BoxAt("Plain", {0, 0, 0});  // no renderer: order 0 of "Default"
    Stacked("Earlier", 0, 0);
    Stacked("Raised", 0, 1000);
    Stacked("Later", 0, 0);
    Stacked("FrontLayer", 0, -5, "Front");
    Stacked("BackLayer", 0, 5000, "Back");
    BoxAt("Click Barrier", {0, 0, -1});  // a bare collider nearest the camera
    Stacked("Behind", 2, 9999, "Front");
    GameObject& holder = BoxAt("Holder", {0, 0, 0});
    holder.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(-1);
    BoxAt("HeldChild", {0, 0, 0}).GetTransform().SetParent(&holder.GetTransform());
    world.Step();

    // HeldChild ties with the (Default, 0) sprites and comes last in hierarchy order (its parent
    // is the last root); its parent sorts below them.
    EXPECT_EQ(QueryOrder(), (Events{"Click Barrier", "FrontLayer", "Raised", "HeldChild", "Later", "Earlier", "Plain",
                                    "Holder", "BackLayer", "Behind"}));

    // The press takes the first of the query, whatever is taken away in front.
    struct Row {
        const char* what;
        std::function<void()> change;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"the barrier blocks a sprite raised by 1000", [] {}, "Click Barrier"},
        {"barrier disabled", [&] { world.FindAny("Click Barrier")->GetComponent<Engine::Collider2D>()->SetEnabled(false); }, "FrontLayer"},
        {"front layer ignores raycasts", [&] { world.FindAny("FrontLayer")->SetLayer(Engine::Layers::IgnoreRaycast); }, "Raised"},
        {"raised sprite inactive", [&] { world.FindAny("Raised")->SetActive(false); }, "HeldChild"},
        {"the child's parent inactive", [&] { world.FindAny("Holder")->SetActive(false); }, "Later"},
        {"later sprite lowered below the earlier one", [&] { world.FindAny("Later")->GetComponent<Engine::SpriteRenderer>()->SetSortingOrder(-2); }, "Earlier"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change();
        TakeEvents();
        pointer.TapAtWorld({0, 0, 0});
        EXPECT_EQ(LastDown(TakeEvents()), row.expected);
        ASSERT_FALSE(QueryOrder().empty());
        EXPECT_EQ(QueryOrder().front(), row.expected);
    }
}

TEST_F(PickOrderTest, ThePieceOfTheSortingGroupDrawnInFrontTakesThePress) {
    // Two puzzle pieces, each a sorting group holding a collider with its sprite: the group's
    // values put the second piece in front, though the first one's sprite has the higher order.
    auto piece = [&](const std::string& name, int groupOrder, int spriteOrder) -> GameObject& {
        GameObject& group = world.CreateObject(name + " Group");
        group.AddComponent<Engine::SortingGroup>().SetSortingOrder(groupOrder);
        GameObject& part = Stacked(name, 0, spriteOrder);
        part.GetTransform().SetParent(&group.GetTransform());
        return part;
    };
    GameObject& first = piece("First", 2, 50);
    GameObject& second = piece("Second", 3, 0);
    // A third piece inside the second group sorts there by its own order.
    Stacked("Inner", 0, -1).GetTransform().SetParent(second.GetTransform().Parent());
    world.Step();

    const std::vector<Engine::Renderer*> drawn = Engine::DrawOrder::BackToFront(world.GetWorld());
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back()->GetGameObject().Name(), "Second") << "drawn in front";
    EXPECT_EQ(QueryOrder(), (Events{"Second", "Inner", "First"})) << "picked as drawn, front to back";
    pointer.TapAtWorld({0, 0, 0});
    EXPECT_EQ(LastDown(TakeEvents()), "Second");

    first.GetTransform().Parent()->GetGameObject().GetComponent<Engine::SortingGroup>()->SetSortingOrder(4);
    pointer.TapAtWorld({0, 0, 0});
    EXPECT_EQ(LastDown(TakeEvents()), "First") << "its group raised in front";
}

TEST_F(PickOrderTest, KeptObjectsComeLaterInHierarchyThanTheScene) {
    GameObject& kept = BoxAt("Kept", {0, 0, 0});
    world.GetWorld().KeepAcrossLoads(kept);
    BoxAt("InScene", {0, 0, 0});
    EXPECT_EQ(QueryOrder(), (Events{"Kept", "InScene"}));
}

TEST_F(PointerTest, WithoutAMainCameraTheWorldTakesNoPointer) {
    BoxAt("Box", {0, 0, 0});
    world.GetWorld().Find("Main Camera")->SetTag("Untagged");
    pointer.TapAt({960, 540});
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(Engine::Input::PrimaryButtonUp());
}

}  // namespace
}  // namespace PointerTests
