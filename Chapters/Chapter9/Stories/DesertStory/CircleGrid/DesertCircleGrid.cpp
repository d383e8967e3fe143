#include "Chapters/Chapter9/Stories/DesertStory/CircleGrid/DesertCircleGrid.h"

#include "Framework/Interaction/OneShotAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Navigation/RoomSceneChange.h"

#include <algorithm>
#include <cmath>

namespace Game {

void DesertPointItem::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPointItem>("DesertPointItem");
}

// ---- one circle ----

void DesertCircleItem::OnPointerDown() {
    CircleItemEventArgs args;
    args.item = this;
    Pressed.Raise(this, args);
}

void DesertCircleItem::OnPointerUp() {
    OneShotAnimation::Play(scrapeSound);
    EnableColliders(false);
    canRotate = true;
}

void DesertCircleItem::OnUpdate() {
    if (!canRotate) return;
    Engine::Transform& transform = GetTransform();
    const float z = transform.LocalEulerAngles().z;
    if (totalSteps >= 90) {
        transform.SetLocalEulerAngles({0, 0, std::nearbyint(z / 90) * 90});
        totalSteps = 0;
        canRotate = false;
        EnableColliders(true);
        Completed.Raise(this, {});
        return;
    }
    // A speed of 0 or less would never arrive: the turn is made at once.
    const float step = speed > 0 ? Engine::World::Current().DeltaTime() * speed : 90;
    transform.SetLocalEulerAngles({0, 0, z + step});
    totalSteps += step;
}

void DesertCircleItem::EnableColliders(bool value) {
    for (auto* circle : Engine::World::Current().FindObjectsOfType<DesertCircleItem>()) {
        for (auto* collider : circle->GetComponents<Engine::Collider2D>()) collider->SetEnabled(value);
    }
}

void DesertCircleItem::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertCircleItem>("DesertCircleItem")
        .Field("speed", &DesertCircleItem::speed)
        .Field("scrapeSound", &DesertCircleItem::scrapeSound);
}

// ---- the builder ----

void DesertCircleRoot::CreateMap() {
    auto* itemsRoot = desertCircleItemsRoot.Get();
    if (!itemsRoot || !circlePrefab) {
        Engine::Log::Warning("Circle grid \"{0}\" lacks its items root or circle template; it is not built.",
                             GetGameObject().Name());
        return;
    }
    if (!itemsRoot->CanHold(rows, cols)) return;
    const float a = GetA();
    const float halfHeight = a * static_cast<float>(rows - 1) / 2;
    const float halfWidth = a * static_cast<float>(cols - 1) / 2;
    circlesMatrix.clear();
    for (int i = 0; i < rows; ++i) {
        std::vector<Engine::Handle<DesertCircleItem>> rowCircles;
        for (int j = 0; j < cols; ++j) {
            auto* circle =
                InstantiateCirclePrefab(-halfWidth + static_cast<float>(j) * a, halfHeight - static_cast<float>(i) * a);
            rowCircles.emplace_back(circle);
        }
        circlesMatrix.push_back(std::move(rowCircles));
    }
    itemsRoot->CreateItems();
}

DesertCircleItem* DesertCircleRoot::InstantiateCirclePrefab(float x, float y) {
    Engine::GameObject& circle = Engine::Instantiate(*circlePrefab, circlesParent.Get(),
                                                     Engine::Vector3{x, y, 0} + offsetOrigin, Engine::Quaternion());
    auto* item = circle.GetComponent<DesertCircleItem>();
    if (!item) Engine::Log::Warning("The circle template of \"{0}\" has no DesertCircleItem.", GetGameObject().Name());
    return item;
}

void DesertCircleRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertCircleRoot, BufferedMonoBehaviour>("DesertCircleRoot")
        .Field("radius", &DesertCircleRoot::radius)
        .Field("rows", &DesertCircleRoot::rows)
        .Field("cols", &DesertCircleRoot::cols)
        .Field("offsetOrigin", &DesertCircleRoot::offsetOrigin)
        .Field("circlePrefab", &DesertCircleRoot::circlePrefab)
        .Field("circlesParent", &DesertCircleRoot::circlesParent)
        .Field("desertCircleItemsRoot", &DesertCircleRoot::desertCircleItemsRoot);
}

// ---- the rule ----

bool DesertCircleItemsRoot::CanHold(int rows, int cols) const {
    const auto needed = static_cast<size_t>(CircleGridMatrix::PointCount(std::max(rows, 0), std::max(cols, 0)));
    if (rows > 0 && cols > 0 && items.size() >= needed && orderedItems.size() >= needed) return true;
    Engine::Log::Warning(
        "Circle grid \"{0}\": a {1} x {2} grid needs {3} point objects in each order, it has {4} and {5}; it is "
        "neither built nor judged.",
        GetGameObject().Name(), rows, cols, needed, items.size(), orderedItems.size());
    return false;
}

float DesertCircleItemsRoot::ItemDistance() const {
    const auto* builder = desertCircleRoot.Get();
    return builder ? builder->GetA() * 0.5f : 0.f;
}

DesertPointItem* DesertCircleItemsRoot::ItemAt(GridCell cell) const {
    if (!matrix || cell.row < 0 || cell.col < 0 || cell.row >= matrix->MatrixRows() || cell.col >= matrix->MatrixCols())
        return nullptr;
    const int index = matrix->At(cell);
    return index == CircleGridMatrix::Empty ? nullptr : items[static_cast<size_t>(index)].Get();
}

void DesertCircleItemsRoot::CreateItems() {
    const auto* builder = desertCircleRoot.Get();
    if (!builder || static_cast<int>(builder->CirclesMatrix().size()) != builder->rows) return;
    matrix.emplace(builder->rows, builder->cols);
    PlaceItems();
    SubscribeToCircles();
}

void DesertCircleItemsRoot::PlaceItems() {
    const auto& circles = desertCircleRoot->CirclesMatrix();
    const float d = ItemDistance();
    for (int r = 0; r < matrix->MatrixRows(); ++r) {
        for (int c = 0; c < matrix->MatrixCols(); ++c) {
            auto* item = ItemAt({r, c});
            if (!item) continue;
            const GridCell reference = CircleGridMatrix::ReferenceCircle({r, c});
            const auto* circle = circles[reference.row][reference.col].Get();
            if (!circle) continue;
            const auto offset = CircleGridMatrix::PlacementOffset({r, c});
            item->GetTransform().SetPosition(circle->GetTransform().Position() +
                                             Engine::Vector3{offset[0] * d, offset[1] * d, 0});
        }
    }
}

void DesertCircleItemsRoot::SubscribeToCircles() {
    for (const auto& row : desertCircleRoot->CirclesMatrix()) {
        for (const auto& handle : row) {
            auto* circle = handle.Get();
            if (!circle) continue;
            subscriptions.Add(circle->Pressed.Subscribe([this](void*, const CircleItemEventArgs& args) {
                if (args.item) OnPressed(*args.item);
            }));
            subscriptions.Add(circle->Completed.Subscribe([this](void*, const Engine::EventArgs&) { OnCompleted(); }));
        }
    }
}

std::optional<GridCell> DesertCircleItemsRoot::FindPressedCircle(const DesertCircleItem& item) const {
    const auto& circles = desertCircleRoot->CirclesMatrix();
    for (size_t i = 0; i < circles.size(); ++i) {
        for (size_t j = 0; j < circles[i].size(); ++j) {
            if (circles[i][j].Get() == &item) return GridCell{static_cast<int>(i), static_cast<int>(j)};
        }
    }
    return std::nullopt;
}

void DesertCircleItemsRoot::OnPressed(DesertCircleItem& circle) {
    if (!matrix || !desertCircleRoot) return;
    const auto found = FindPressedCircle(circle);
    if (!found) {
        // A circle the grid does not hold turns nothing of the grid.
        Engine::Log::Warning(CircleNotFound);
        return;
    }
    for (const GridCell cell : CircleGridMatrix::Around(found->row, found->col)) {
        if (auto* item = ItemAt(cell)) item->GetTransform().SetParent(&circle.GetTransform(), true);
    }
    matrix->Turn(found->row, found->col);
}

void DesertCircleItemsRoot::OnCompleted() {
    if (!matrix) return;
    const std::vector<int> order = matrix->InMatrixOrder();
    for (size_t k = 0; k < order.size(); ++k) {
        if (items[static_cast<size_t>(order[k])].Get() != orderedItems[k].Get()) return;
    }
    Finished.Raise(this, {});
}

void DesertCircleItemsRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertCircleItemsRoot>("DesertCircleItemsRoot")
        .Field("desertCircleRoot", &DesertCircleItemsRoot::desertCircleRoot)
        .Field("items", &DesertCircleItemsRoot::items)
        .Field("orderedItems", &DesertCircleItemsRoot::orderedItems);
}

// ---- the solve ----

void DesertCirclePuzzleCheckpoint::OnStart() {
    services = DesertServices::Take();
    auto* rule = root.Get();
    if (!rule) {
        Engine::Log::Warning("Circle grid checkpoint \"{0}\" has no root; it stays inert.", GetGameObject().Name());
        return;
    }
    finished = rule->Finished.Subscribe([this](void*, const Engine::EventArgs&) { OnFinished(); });
}

void DesertCirclePuzzleCheckpoint::OnDestroy() {
    finished.Reset();
    animTransaction.FinishIfOpen();
}

void DesertCirclePuzzleCheckpoint::OnFinished() {
    if (isAnimating) return;
    isAnimating = true;
    if (auto* animator = GetComponent<Engine::Animator>()) {
        animator->SetTrigger("Solve");
        animTransaction.Open();
    } else {
        // Without its animation nothing would end the solve: it ends at once.
        FinishAnimation();
    }
}

void DesertCirclePuzzleCheckpoint::PlaySound() { OneShotAnimation::Play(closeSound); }

void DesertCirclePuzzleCheckpoint::FinishAnimation() {
    services.Reach(checkpointName, *this);
    animTransaction.FinishIfOpen();
    ChangeToRoomScene(sceneName, *this);
}

void DesertCirclePuzzleCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertCirclePuzzleCheckpoint>("DesertCirclePuzzleCheckpoint")
        .Field("checkpointName", &DesertCirclePuzzleCheckpoint::checkpointName)
        .Field("root", &DesertCirclePuzzleCheckpoint::root)
        .Field("sceneName", &DesertCirclePuzzleCheckpoint::sceneName)
        .Field("closeSound", &DesertCirclePuzzleCheckpoint::closeSound)
        .Method("PlaySound", &DesertCirclePuzzleCheckpoint::PlaySound)
        .Method("FinishAnimation", &DesertCirclePuzzleCheckpoint::FinishAnimation);
}

void RegisterCircleGridTypes(Engine::TypeRegistry& registry) {
    DesertPointItem::RegisterType(registry);
    DesertCircleItem::RegisterType(registry);
    DesertCircleRoot::RegisterType(registry);
    DesertCircleItemsRoot::RegisterType(registry);
    DesertCirclePuzzleCheckpoint::RegisterType(registry);
}

}  // namespace Game
