#include "Engine/Core/ChangeLog.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

void ChangeLog::NotePlaced(GameObject& object) {
    if (object.IsTemplateObject() || structureChanged || object.placedInGeneration == generation) return;
    if (placed.size() >= MaxPlacedObjects) {
        NoteStructure();
        return;
    }
    object.placedInGeneration = generation;
    placed.emplace_back(object);
}

void ChangeLog::Clear() {
    placed.clear();
    structureChanged = false;
    ++generation;
}

}  // namespace Engine
