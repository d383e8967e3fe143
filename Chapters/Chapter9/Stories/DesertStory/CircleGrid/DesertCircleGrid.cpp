/*
 * Builds a grid of circles with point objects between them and lets the player turn the circles
 * until the point objects stand in the solved order. The builder creates the circles row by row,
 * then calls the rule, which fills its matrix, places the point objects and subscribes to the
 * circles. A press changes that matrix at once, the release starts the visible turn, and the end
 * of the turn triggers the judgement. A match raises Finished, on which the checkpoint component
 * plays the solve animation, records the progress and changes the scene.
 */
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
#include "Framework/Interaction/StoryLookups.h"
#include "Framework/Navigation/RoomSceneChange.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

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
    // Raised on the press, before anything rotates: the rule uses it to hang the four point
    // objects on this circle, so that the turn started by the release carries them along.
    Pressed.Raise(this, args);
}

void DesertCircleItem::OnPointerUp() {
    OneShotAnimation::Play(scrapeSound);
    // A second circle pressed during the turn would take shared point objects away from this one
    // halfway, so presses stay blocked until OnUpdate has finished the turn.
    EnableColliders(false);
    canRotate = true;
}

void DesertCircleItem::OnUpdate() {
    if (!canRotate) return;
    Engine::Transform& transform = GetTransform();
    const float z = transform.LocalEulerAngles().z;
    // Tested before the step, so the snap comes one update after the 90 degrees are reached. At
    // speed 90 and 0.25 s per frame, four updates add 22.5 degrees each and the fifth snaps.
    if (totalSteps >= 90) {
        // Rounding to the nearest quarter removes the overshoot of the last step and any drift: 94
        // / 90 is about 1.04, which rounds to 1 and gives 90. Without it the error would grow from
        // turn to turn.
        transform.SetLocalEulerAngles({0, 0, std::nearbyint(z / 90) * 90});
        totalSteps = 0;
        canRotate = false;
        EnableColliders(true);
        // Raised last, when the angle is exact and the circles accept presses again, so a handler
        // finds the turn fully over.
        Completed.Raise(this, {});
        return;
    }
    // A speed of 0 or less would never arrive: the turn is made at once.
    const float step = speed > 0 ? Engine::World::Current().DeltaTime() * speed : 90;
    transform.SetLocalEulerAngles({0, 0, z + step});
    // Counted apart from the angle itself, because a turn starts from whatever quarter the former
    // turns left.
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
    // Asked before any circle is created, so a grid that fails leaves nothing half built.
    // GenerateItemsMatrix also relies on it, since it reads `items` without a bounds check.
    if (!itemsRoot->CanHold(rows, cols)) return;
    const float a = GetA();
    // Centres the grid on offsetOrigin. With radius 1 and three rows, a is about 1.414 and the
    // rows stand at y = 1.414, 0 and -1.414; y falls as i grows, so row 0 is the top one, as in
    // the item matrix.
    const float halfHeight = a * static_cast<float>(rows - 1) / 2;
    const float halfWidth = a * static_cast<float>(cols - 1) / 2;
    circlesMatrix.clear();
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            auto* circle =
                InstantiateCirclePrefab(-halfWidth + static_cast<float>(j) * a, halfHeight - static_cast<float>(i) * a);
            // A circle without its component is still entered, as an empty handle, so that the
            // indices keep matching the grid; placement and subscription skip such entries.
            rowCircles.emplace_back(circle);
        }
        circlesMatrix.push_back(rowCircles);
        rowCircles.clear();
    }
    // Must come after the loops: CreateItems does nothing unless the circle matrix has as many
    // rows as the builder states, and it places the point objects from the circles' positions.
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
    // Negative sizes are raised to 0 first, since a negative count cast to size_t would become
    // huge. A 2 x 2 grid needs 2·2·2 + 2 + 2 = 12 point objects.
    const auto needed = static_cast<size_t>(CircleGridMatrix::PointCount(std::max(rows, 0), std::max(cols, 0)));
    // Longer lists pass too; the entries beyond `needed` are neither placed nor judged.
    if (rows > 0 && cols > 0 && items.size() >= needed && orderedItems.size() >= needed) return true;
    Engine::Log::Warning(
        "Circle grid \"{0}\": a {1} x {2} grid needs {3} point objects in each order, it has {4} and {5}; it is "
        "neither built nor judged.",
        GetGameObject().Name(), rows, cols, needed, items.size(), orderedItems.size());
    return false;
}

float DesertCircleItemsRoot::ItemDistance() const {
    const auto* builder = desertCircleRoot.Get();
    // Half the spacing of the circle centres, so a point object between two neighbours lies
    // equally far from both and can be turned by either.
    return builder ? builder->GetA() * 0.5f : 0.f;
}

DesertPointItem* DesertCircleItemsRoot::ItemAt(GridCell cell) const {
    if (cell.row < 0 || cell.col < 0 || cell.row >= static_cast<int>(itemsMatrix.size()) ||
        cell.col >= static_cast<int>(itemsMatrix[cell.row].size()))
        return nullptr;
    return itemsMatrix[cell.row][cell.col].Get();
}

void DesertCircleItemsRoot::CreateItems() {
    const auto* builder = desertCircleRoot.Get();
    if (!builder || static_cast<int>(builder->CirclesMatrix().size()) != builder->Rows()) return;
    // The order matters: the sizes set here shape the matrix, the matrix has to be filled before
    // it can be placed, and presses are heard only once everything stands.
    Initialization();
    GenerateItemsMatrix();
    PlaceItems();
    SubscribeToCircles();
}

void DesertCircleItemsRoot::Initialization() {
    rows = desertCircleRoot->Rows();
    cols = desertCircleRoot->Cols();
    // Points at the builder's own member, so it is valid only as long as the builder lives.
    circlesMatrix = &desertCircleRoot->CirclesMatrix();
    matrixRows = 2 * rows + 1;
    matrixCols = 2 * cols + 1;
}

void DesertCircleItemsRoot::GenerateItemsMatrix() {
    // `items` is read in matrix order; CanHold made sure it names every point cell.
    size_t k = 0;
    itemsMatrix.assign(static_cast<size_t>(matrixRows), {});
    for (int r = 0; r < matrixRows; ++r) {
        for (int c = 0; c < matrixCols; ++c) {
            // k advances on point cells only. For a single circle, items 0 to 3 go to the top,
            // left, right and bottom cells, and the other five cells get empty handles.
            itemsMatrix[r].push_back(CircleGridMatrix::IsPointCell(r, c) ? items[k++] : Engine::Handle<DesertPointItem>{});
        }
    }
}

Engine::Vector3 DesertCircleItemsRoot::GetItemVector() const {
    const float d = ItemDistance();
    // Above or below a circle the horizontal side plays no part; only a MIDDLE row goes on to
    // choose between left and right.
    switch (currentPositionY) {
        case PointItemPositionY::TOP: return {0, d, 0};
        case PointItemPositionY::BOTTOM: return {0, -d, 0};
        case PointItemPositionY::MIDDLE: break;
    }
    return currentPositionX == PointItemPositionX::LEFT ? Engine::Vector3{-d, 0, 0} : Engine::Vector3{d, 0, 0};
}

void DesertCircleItemsRoot::SetItemPositionX() { currentPositionX = PointItemPositionX::RIGHT; }

void DesertCircleItemsRoot::SetItemPositionY() {
    // Called after each matrix row, this gives TOP, MIDDLE, BOTTOM, MIDDLE, BOTTOM and so on. TOP
    // occurs in row 0 only, as later even rows hang below the circle row above them.
    currentPositionY =
        currentPositionY == PointItemPositionY::MIDDLE ? PointItemPositionY::BOTTOM : PointItemPositionY::MIDDLE;
}

void DesertCircleItemsRoot::PlaceItems() {
    currentPositionY = PointItemPositionY::TOP;
    for (int r = 0; r < matrixRows; ++r) {
        currentPositionX = PointItemPositionX::LEFT;
        for (int c = 0; c < matrixCols; ++c) {
            auto* item = itemsMatrix[r][c].Get();
            if (!item) continue;
            // In row 1, column 0 is placed left of circle 0, column 2 right of circle 0 and column
            // 4 right of circle 1. That is why the side changes to RIGHT after the first point
            // object of a middle row and returns to LEFT with each new row.
            const GridCell reference = CircleGridMatrix::ReferenceCircle({r, c});
            if (const auto* circle = (*circlesMatrix)[reference.row][reference.col].Get())
                item->GetTransform().SetPosition(circle->GetTransform().Position() + GetItemVector());
            if (currentPositionY == PointItemPositionY::MIDDLE) SetItemPositionX();
        }
        SetItemPositionY();
    }
}

void DesertCircleItemsRoot::SubscribeToCircles() {
    for (const auto& row : *circlesMatrix) {
        for (const auto& handle : row) {
            auto* circle = handle.Get();
            if (!circle) continue;
            // The handlers capture `this`, so the bag that holds them is cleared in OnDestroy;
            // otherwise a circle could call into a destroyed rule.
            subscriptions.Add(circle->Pressed.Subscribe([this](void*, const CircleItemEventArgs& args) {
                if (args.item) OnPressed(*args.item);
            }));
            subscriptions.Add(circle->Completed.Subscribe([this](void*, const Engine::EventArgs&) { OnCompleted(); }));
        }
    }
}

std::optional<GridCell> DesertCircleItemsRoot::FindPressedCircle(const DesertCircleItem& item) const {
    const auto& circles = *circlesMatrix;
    for (size_t i = 0; i < circles.size(); ++i) {
        for (size_t j = 0; j < circles[i].size(); ++j) {
            // Circles are matched by identity, and the indices found are those Around expects, not
            // matrix cells.
            if (circles[i][j].Get() == &item) return GridCell{static_cast<int>(i), static_cast<int>(j)};
        }
    }
    return std::nullopt;
}

void DesertCircleItemsRoot::UpdateItemsMatrix(int itemRow, int itemCol, DesertCircleItem& circleItem) {
    for (const GridCell cell : CircleGridMatrix::Around(itemRow, itemCol)) {
        // As children of the circle the point objects follow its rotation. One shared by two
        // circles belongs to whichever was pressed last.
        if (auto* item = ItemAt(cell)) item->GetTransform().SetParent(&circleItem.GetTransform(), true);
    }
    // The matrix now shows the arrangement as it will be after the turn, ahead of what is seen on
    // screen; OnCompleted judges it once the two agree.
    CircleGridMatrix::Turn(itemsMatrix, itemRow, itemCol);
}

void DesertCircleItemsRoot::OnPressed(DesertCircleItem& circle) {
    if (!circlesMatrix) return;
    const auto found = FindPressedCircle(circle);
    if (!found) {
        // A circle the grid does not hold turns nothing of the grid.
        Engine::Log::Warning(CircleNotFound);
        return;
    }
    UpdateItemsMatrix(found->row, found->col, circle);
}

void DesertCircleItemsRoot::OnCompleted() {
    if (itemsMatrix.empty()) return;
    size_t k = 0;
    for (const auto& row : itemsMatrix) {
        for (const auto& item : row) {
            if (!item) continue;
            // Empty cells do not advance k, so the point objects are compared one by one with
            // `orderedItems`, by identity. The first difference ends the check, and the next
            // finished turn starts it afresh.
            if (k >= orderedItems.size() || item.Get() != orderedItems[k].Get()) return;
            ++k;
        }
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
    auto& controller = GameController::Instance();
    playerProgressService = controller.PlayerProgressService();
    checkpointService = controller.CheckpointService();
    checkpoint = FindCheckpoint(checkpointService, checkpointName, *this);
    auto* rule = root.Get();
    if (!rule) {
        Engine::Log::Warning("Circle grid checkpoint \"{0}\" has no root; it stays inert.", GetGameObject().Name());
        return;
    }
    // Captures `this`, hence the reset in OnDestroy.
    finished = rule->Finished.Subscribe([this](void*, const Engine::EventArgs&) { OnFinished(); });
}

void DesertCirclePuzzleCheckpoint::OnDestroy() {
    finished.Reset();
    // Closes the transaction when the object goes away before the animation has reached
    // FinishAnimation.
    animTransaction.FinishIfOpen();
}

void DesertCirclePuzzleCheckpoint::OnFinished() {
    // The circles accept presses again while the solve animation plays, so the grid can be solved
    // a second time. The flag is not set back, which keeps the solve to a single run.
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
    // Progress is recorded before the scene change is requested. Without a service or checkpoint
    // this step is skipped, but the scene still changes.
    if (playerProgressService && checkpoint) playerProgressService->ReachCheckpoint(checkpoint);
    animTransaction.FinishIfOpen();
    ChangeToRoomScene(sceneName, *this);
}

void DesertCirclePuzzleCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    // PlaySound and FinishAnimation are registered by name for the animation's events; renaming
    // one here means renaming it in the animation too.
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
