/*
 * Moves one honey shape down the board until it is blocked. The shape keeps its place twice, as
 * integer counters for the grid and as a world position for display, and each step changes both
 * together. A step is made first, tested with IsValidPosition and undone if it fails; a failed
 * sideways step is just dropped, while a failed fall means landing. On landing the cells go into
 * the root's grid, Touched is raised and the shape disables itself.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyShape.h"

#include "Chapters/Chapter7/Stories/HomeStory/Honey/HoneyBoard.h"
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyRoot.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Camera.h"

namespace Game {

void HomeTetrisHoneyShape::OnStart() {
    auto* root = GetTransform().Parent() ? GetTransform().Parent()->GetGameObject().GetComponent<HomeTetrisHoneyRoot>() : nullptr;
    // Points into the grid held by the root, so it is valid only as long as the root lives.
    board = root ? &root->Grid() : nullptr;
    if (!board) {
        Engine::Log::Warning("Honey shape '{0}' is not under a honey board; it stays where it is.", GetGameObject().Name());
        SetEnabled(false);
    }
}

size_t HomeTetrisHoneyShape::CellCount() const {
    // Child i is paired with offset i; taking the smaller count keeps both lookups in range when
    // the lists differ in length.
    return std::min(GetTransform().ChildCount(), otherCoordinates.size());
}

std::pair<int, int> HomeTetrisHoneyShape::CellEntry(size_t cell) const {
    const auto& offset = otherCoordinates[cell];
    // The counters are measured from their minimum, so at minX and minY a cell sits exactly at its
    // offset. With minX -3, xCounter 0 and offset x 1 the column is 0 + 3 + 1 = 4.
    return {xCounter - minX + static_cast<int>(offset.x), yCounter - minY + static_cast<int>(offset.y)};
}

bool HomeTetrisHoneyShape::IsValidPosition() const {
    if (!board || xCounter < minX || xCounter > maxX || yCounter < minY || yCounter > maxY) return false;
    const bool diagonal = shapeIsSingle || shapeIsDoubleUpRight || shapeIsDoubleUpLeft;
    for (size_t cell = 0; cell < CellCount(); ++cell) {
        const auto [x, y] = CellEntry(cell);
        // A cell off the board is never a place to be.
        if (!board->Contains(x, y) || board->Occupied(x, y)) return false;
        // For the flagged shapes the neighbouring columns must also be free level with the cell's
        // upper half-row: a cell at [5, 4] needs [4, 5] and [6, 5] empty. Neighbours off the board
        // read as empty, so the side edges do not block here.
        if (diagonal && (board->Occupied(x - 1, y + 1) || board->Occupied(x + 1, y + 1))) return false;
    }
    return true;
}

void HomeTetrisHoneyShape::MoveSideways(int direction) {
    auto& transform = GetTransform();
    xCounter += direction;
    transform.SetPosition(transform.Position() + Engine::Vector3{SideStep * direction, 0, 0});
    if (IsValidPosition()) return;
    xCounter -= direction;
    transform.SetPosition(transform.Position() - Engine::Vector3{SideStep * direction, 0, 0});
}

void HomeTetrisHoneyShape::OnUpdate() {
    elapsedTime += Engine::Clock::DeltaTime();
    auto& transform = GetTransform();
    if (Engine::Input::PrimaryButtonDown()) {
        if (auto* camera = Engine::Camera::Main()) {
            const auto screen = Engine::Input::PointerPosition();
            // Unprojecting needs a depth; using the shape's own puts the tapped point on the
            // shape's plane, where the x values can be compared.
            const float depth = camera->WorldToScreenPoint(transform.Position()).z;
            const auto point = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
            if (point.x >= worldXMin && point.x <= worldXMax && point.y >= worldYMin && point.y <= worldYMax) {
                // The direction depends on which side of the shape's position was tapped; a tap
                // level with it moves right. A tap outside the world box does nothing, and the
                // keys are not read in that frame either.
                MoveSideways(point.x >= transform.Position().x ? 1 : -1);
            }
        }
    } else if (Engine::Input::KeyDown(Engine::Key::RightArrow) || Engine::Input::KeyDown(Engine::Key::D)) {
        MoveSideways(1);
    } else if (Engine::Input::KeyDown(Engine::Key::LeftArrow) || Engine::Input::KeyDown(Engine::Key::A)) {
        MoveSideways(-1);
    }
    // Sideways input above is handled every frame, and only the fall waits for the period.
    if (elapsedTime < timeToWait) return;
    --yCounter;
    transform.SetPosition(transform.Position() - Engine::Vector3{0, FallStep, 0});
    // Going below minY fails just like meeting honey, so both end in a landing. The step is undone
    // first, because AddToGrid writes the cells at the current counters.
    if (!IsValidPosition()) {
        ++yCounter;
        transform.SetPosition(transform.Position() + Engine::Vector3{0, FallStep, 0});
        AddToGrid();
        SetEnabled(false);
    }
    // Starts again from zero instead of keeping the remainder, so a long frame still causes a
    // single half-row step.
    elapsedTime = 0;
}

void HomeTetrisHoneyShape::AddToGrid() {
    std::vector<Engine::GameObject*> cells;
    for (size_t cell = 0; cell < CellCount(); ++cell) {
        auto& object = GetTransform().GetChild(cell).GetGameObject();
        const auto [x, y] = CellEntry(cell);
        board->Set(x, y, &object);
        // A cell is two half-rows tall: one at [4, 6] fills [4, 6] and [4, 7]. An upper half above
        // the board is ignored by Set.
        board->Set(x, y + 1, &object);
        cells.push_back(&object);
    }
    // Raised only after all cells are on the board, since the root checks the lose row in its
    // handler.
    Touched.Raise(this, HoneyTetrisShapeEventArgs(std::move(cells)));
}

void HomeTetrisHoneyShape::OnTriggerEnter(Engine::Collider2D& other) {
    if (isTriggered || other.GetGameObject().Tag() != HoneyTag) return;
    // Its own cells are honey too.
    if (other.GetTransform().Parent() == &GetTransform()) return;
    // Set before raising, so a shape reports its first contact with other honey once, however many
    // cells it meets.
    isTriggered = true;
    Finished.Raise(this, Engine::EventArgs{});
}

void HomeTetrisHoneyShape::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeTetrisHoneyShape>("HomeTetrisHoneyShape")
        .Field("minX", &HomeTetrisHoneyShape::minX)
        .Field("maxX", &HomeTetrisHoneyShape::maxX)
        .Field("minY", &HomeTetrisHoneyShape::minY)
        .Field("maxY", &HomeTetrisHoneyShape::maxY)
        .Field("otherCoordinates", &HomeTetrisHoneyShape::otherCoordinates)
        .Field("shapeIsSingle", &HomeTetrisHoneyShape::shapeIsSingle)
        .Field("shapeIsDoubleUpRight", &HomeTetrisHoneyShape::shapeIsDoubleUpRight)
        .Field("shapeIsDoubleUpLeft", &HomeTetrisHoneyShape::shapeIsDoubleUpLeft);
}

}  // namespace Game
