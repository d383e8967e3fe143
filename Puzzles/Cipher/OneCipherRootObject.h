#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class CipherSymbolPress;

// One wheel of a cipher: a drum of symbols (its children) of which one faces the player and alone
// can be tapped. A turn by k symbols is animated as k steps of (360 div n) degrees about the
// wheel's own X axis, each in n + 1 equal parts a short wait apart; a turn made by the player then
// stores the facing symbols of all the root's wheels.
class OneCipherRootObject : public Engine::Component {
public:
    static constexpr float stepWait = 0.015f;
    static constexpr int sortingShift = 10;

    // Set per scene object, in the order in which they come to face the player.
    std::vector<Engine::Handle<CipherSymbolPress>> symbols;

    // Turns by noOfRotations symbols unless a turn is running.
    void SetNextSymbol(int noOfRotations, bool isManualRotation);
    // The facing symbol (nullptr for a wheel without symbols).
    CipherSymbolPress* GetCurrentSymbol() const;

    bool CanRotate() const { return canRotate; }
    int SymbolIndex() const { return symbolIndex; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Turn(int noOfRotations, bool isManualRotation);
    CipherSymbolPress* SymbolAt(int index) const;
    void SetColliderEnabled(int index, bool value) const;
    void ShiftSortingOrder(int index, int amount) const;
    void StorePositions() const;

    bool canRotate = true;
    int symbolIndex = 0;
};

}  // namespace Game
