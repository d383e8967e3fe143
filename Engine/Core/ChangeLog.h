#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class GameObject;

// What changed among the world's objects since the last trigger pass, so that a still scene costs
// that pass nothing and a moving one only the objects that moved:
//   - placed objects: a transform's local values changed, or a field of one of its components
//     that shapes it (a collider's offset, size, radius or trigger flag, a float set by a clip);
//     the object and everything under it need placing again. Each object is listed once; past
//     MaxPlacedObjects the log only says that more were placed.
//   - the structure: an object or component was added, activated, deactivated, enabled,
//     disabled, re-parented, destroyed or freed. Nothing listed can then be trusted, and the
//     reader looks at everything. Re-parents are also counted, for caches of what is read up
//     the parent chain.
// Template objects never change the log.
class ChangeLog {
public:
    // Past this many placed objects in one look, taking everything as placed is cheaper.
    static constexpr size_t MaxPlacedObjects = 1024;

    void NotePlaced(GameObject& object);
    void NoteStructure() { structureChanged = true; }
    // An object moved under another parent (a structural change too).
    void NoteReparent() {
        ++reparentCount;
        NoteStructure();
    }

    // True when the placed list alone does not say what changed.
    bool StructureChanged() const { return structureChanged; }
    // True when more objects were placed than are listed: any object may have moved.
    bool PlacedOverflowed() const { return placedOverflowed; }
    // Moves on with every re-parent: what a cache of anything read up the parent chain compares.
    uint64_t ReparentCount() const { return reparentCount; }
    // The objects placed since the last Clear. Read it only while StructureChanged() is false:
    // freeing an object is a structural change, so then every listed object is still alive.
    const std::vector<GameObject*>& PlacedObjects() const { return placed; }

    // The reader has caught up.
    void Clear();

private:
    std::vector<GameObject*> placed;
    // Starts true: before the first look, everything is new.
    bool structureChanged = true;
    bool placedOverflowed = false;
    uint64_t reparentCount = 1;
    // Objects carry the generation they were last listed in, which makes listing them once cheap.
    uint64_t generation = 1;
};

}  // namespace Engine
