/*
 * Handles a tap on a grid cell: it marks the cell as pressed, reports its kind, closes the other
 * untapped cells and opens the neighbours. The cells reach one another through their shared
 * parent, by a number that is the sibling index plus 1, so the child order is the grid. A cell
 * does not judge whether the tap was right; it raises Pressed and leaves that to the listener.
 * OnStart must have run, since the lookup and the edge tests rest on the values it takes.
 */
#include "Puzzles/PathFinder/PathFinderBlock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/PathFinder/PathFinderRoot.h"

namespace Game {

namespace {

// A multiple of a row length; no number is a multiple of a missing (non-positive) one, so such a
// grid behaves as one row.
bool IsMultipleOf(int value, int rowLength) { return rowLength > 0 && value % rowLength == 0; }

}  // namespace

void PathFinderBlock::OnStart() {
    parentTransform = GetTransform().Parent();
    // Every sibling counts, even one without this component, so an extra child shifts the numbers
    // of the cells after it.
    index = GetTransform().GetSiblingIndex() + 1;
    if (!parentTransform) {
        Engine::Log::Warning("Path cell {0} has no cell parent; it is a grid of its own.", GetGameObject().Name());
        childCount = 1;
        return;
    }
    childCount = static_cast<int>(parentTransform->ChildCount());
    auto* gridObject = parentTransform->GetGameObject().Parent();
    auto* root = gridObject ? gridObject->GetComponent<PathFinderRoot>() : nullptr;
    separator = root ? root->cols : 0;
    if (separator <= 0)
        Engine::Log::Warning("Path cell {0} finds no row length on its grid's root; the grid is one row.",
                             GetGameObject().Name());
}

void PathFinderBlock::OnPointerUpAsButton() {
    // Set before Refresh and OpenNeighbours, which both skip pressed cells.
    WasPressed = true;
    SetColliderEnabled(false);

    // A cell with both flags raises First and then Last. The goal cell opens no neighbours
    // afterwards.
    if (isLastBlock) {
        if (isFirstBlock) {
            PathFinderFirstBlockEventArgs first;
            first.sceneObject = &GetGameObject();
            First.Raise(this, first);
        }
        PathFinderLastBlockEventArgs last;
        last.sceneObject = &GetGameObject();
        Last.Raise(this, last);
    } else if (isFirstBlock) {
        PathFinderFirstBlockEventArgs first;
        first.sceneObject = &GetGameObject();
        First.Raise(this, first);
    } else {
        PathFinderBackEventArgs back;
        back.sceneObject = &GetGameObject();
        Back.Raise(this, back);
    }

    Refresh();
    if (!isLastBlock) OpenNeighbours();

    // Raised last on purpose of order: a listener that resets the grid on a wrong tap then also
    // closes the neighbours just opened.
    PathFinderEventArgs pressed;
    pressed.index = index;
    Pressed.Raise(this, pressed);
}

void PathFinderBlock::Refresh() {
    for (int j = 2; j <= childCount; ++j) {
        auto* cell = Cell(j);
        if (!cell || cell->WasPressed) continue;
        cell->SetColliderEnabled(false);
        // The last cell is closed like the others but gets no Refreshed event.
        if (j < childCount) RefreshSpecificChild(j);
    }
}

void PathFinderBlock::OpenNeighbours() {
    const int p = index;
    const int s = separator;
    // Left, up, right and down, with 0 for no neighbour. In rows of 4 with 16 cells, cell 5 has no
    // left one because 4 ends the row above; up gives 1, which the loop skips, right gives 6 and
    // down gives 9.
    const int candidates[] = {
        (p - 1 >= 1 && !IsMultipleOf(p - 1, s)) ? p - 1 : 0,
        (s > 0 && p - s >= 1) ? p - s : 0,
        (p + 1 <= childCount && !IsMultipleOf(p, s)) ? p + 1 : 0,
        (s > 0 && p + s <= childCount) ? p + s : 0,
    };
    for (int i : candidates) {
        if (i < 2) continue;
        auto* cell = Cell(i);
        if (!cell || cell->WasPressed) continue;
        cell->SetColliderEnabled(true);
        // The last cell becomes tappable too, but without a Nexted event.
        if (i < childCount) {
            PathFinderNextEventArgs next;
            next.sceneObject = &cell->GetGameObject();
            Nexted.Raise(this, next);
        }
    }
}

void PathFinderBlock::RefreshSpecificChild(int i) {
    auto* cell = Cell(i);
    if (!cell) return;
    PathFinderRefreshEventArgs args;
    args.sceneObject = &cell->GetGameObject();
    args.isFirstBlock = cell->isFirstBlock;
    args.isLastBlock = cell->isLastBlock;
    Refreshed.Raise(this, args);
}

bool PathFinderBlock::IsLeftEdgeException() const {
    // In rows of 4, cell 5 gives false because 4 is a multiple of 4, while cells 1 and 6 give
    // true.
    return !(index - 1 > 0 && index - 1 < index && IsMultipleOf(index - 1, separator));
}

bool PathFinderBlock::IsRightEdgeException() const { return !(index > 0 && IsMultipleOf(index, separator)); }

PathFinderBlock* PathFinderBlock::Cell(int i) const {
    if (!parentTransform || i < 1 || static_cast<size_t>(i) > parentTransform->ChildCount()) return nullptr;
    return parentTransform->GetChild(static_cast<size_t>(i - 1)).GetGameObject().GetComponent<PathFinderBlock>();
}

void PathFinderBlock::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(enabled);
}

void PathFinderBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PathFinderBlock>("PathFinderBlock")
        .Field("isFirstBlock", &PathFinderBlock::isFirstBlock)
        .Field("isLastBlock", &PathFinderBlock::isLastBlock)
        .Method("Refresh", &PathFinderBlock::Refresh)
        .Method("RefreshSpecificChild", &PathFinderBlock::RefreshSpecificChild);
}

}  // namespace Game
