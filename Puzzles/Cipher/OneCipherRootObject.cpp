/*
 * Turns one wheel symbol by symbol and keeps its tappable symbol, draw order and index in step
 * with the rotation. SetNextSymbol starts the sequence, canRotate admits one turn at a time, and a
 * player's turn ends by having the root store all wheels.
 */
#include "Puzzles/Cipher/OneCipherRootObject.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Puzzles/Cipher/CipherRootObject.h"
#include "Puzzles/Cipher/CipherSymbolPress.h"

namespace Game {

void OneCipherRootObject::OnStart() {
    // Starts at 1 to leave the first symbol, which faces the player, tappable.
    for (int i = 1; i < static_cast<int>(symbols.size()); ++i) SetColliderEnabled(i, false);
}

CipherSymbolPress* OneCipherRootObject::SymbolAt(int index) const {
    const int n = static_cast<int>(symbols.size());
    // The index wraps, so 9 on a wheel of 8 means symbol 1. It must not be negative, as the
    // remainder would be too.
    return n == 0 ? nullptr : symbols[static_cast<size_t>(index % n)].Get();
}

CipherSymbolPress* OneCipherRootObject::GetCurrentSymbol() const { return SymbolAt(symbolIndex); }

void OneCipherRootObject::SetColliderEnabled(int index, bool value) const {
    if (auto* symbol = SymbolAt(index)) {
        if (auto* collider = symbol->GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(value);
    }
}

void OneCipherRootObject::ShiftSortingOrder(int index, int amount) const {
    if (auto* symbol = SymbolAt(index)) {
        if (auto* sprite = symbol->GetComponent<Engine::SpriteRenderer>()) {
            sprite->SetSortingOrder(sprite->SortingOrder() + amount);
        }
    }
}

void OneCipherRootObject::SetNextSymbol(int noOfRotations, bool isManualRotation) {
    // A wheel without symbols has nothing to turn to.
    if (!canRotate || symbols.empty()) return;
    // A request made during a turn is dropped, not queued.
    StartSequence(Turn(noOfRotations, isManualRotation));
}

Engine::Sequence OneCipherRootObject::Turn(int noOfRotations, bool isManualRotation) {
    canRotate = false;
    const int n = static_cast<int>(symbols.size());
    // 360 / n is a whole-number division. Eight symbols give 45 degrees, split into nine parts of
    // 5.
    const float stepAngle = static_cast<float>(360 / n) / static_cast<float>(n + 1);
    for (int turn = 0; turn < noOfRotations; ++turn) {
        for (int step = 0; step <= n; ++step) {
            GetTransform().Rotate(Engine::Vector3{1, 0, 0}, -stepAngle, Engine::Space::Self);
            co_await Engine::WaitForSeconds(stepWait);
        }
        SetColliderEnabled(symbolIndex, false);
        SetColliderEnabled(symbolIndex + 1, true);
        ShiftSortingOrder(symbolIndex + 2, sortingShift);
        // With 8 symbols and index 0, symbol 2 rises and symbol 7 drops, so the raised group moves
        // on by one. Adding n - 1 rather than subtracting 1 avoids a negative index.
        ShiftSortingOrder(symbolIndex + n - 1, -sortingShift);
        // Comes last because the lines above count from the old facing symbol. It grows without
        // wrapping; SymbolAt does that.
        ++symbolIndex;
    }
    // Runs after the index has moved, so the new symbol is the one stored.
    if (isManualRotation && noOfRotations > 0) StorePositions();
    canRotate = true;
}

void OneCipherRootObject::StorePositions() const {
    const Engine::Transform* parent = GetTransform().Parent();
    if (!parent) return;
    // One stored text covers all wheels, so it is rebuilt whole. A wheel still turning counts with
    // the last symbol it completed.
    if (auto* root = parent->GetGameObject().GetComponent<CipherRootObject>()) root->SetValue(root->CurrentSymbols());
}

void OneCipherRootObject::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<OneCipherRootObject>("OneCipherRootObject").Field("symbols", &OneCipherRootObject::symbols);
}

}  // namespace Game
