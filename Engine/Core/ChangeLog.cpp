/*
 * Lists each placed object once per generation, until the cap or a structural change makes the
 * list pointless.
 */
#include "Engine/Core/ChangeLog.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

void ChangeLog::NotePlaced(GameObject& object) {
    if (object.IsTemplateObject() || structureChanged || placedOverflowed || object.placedInGeneration == generation) return;
    if (placed.size() >= MaxPlacedObjects) {
        placedOverflowed = true;
        return;
    }
    object.placedInGeneration = generation;
    placed.push_back(&object);
}

void ChangeLog::Clear() {
    placed.clear();
    structureChanged = false;
    placedOverflowed = false;
    // Puts earlier stamps out of date at once, with no object visited.
    ++generation;
}

}  // namespace Engine
