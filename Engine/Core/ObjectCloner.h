#pragma once

#include <memory>

namespace Engine {

class GameObject;
class RemapTable;

// Copies an object tree into a detached tree of template objects: names, tags, layers, active
// flags, local placements, components (through their registered type) and their registered
// fields. References between objects and components of the copied tree are remapped to the
// copies; references outside it are kept.
class ObjectCloner {
public:
    static std::unique_ptr<GameObject> Clone(const GameObject& original);
    // The same, leaving in `remap` every original object and component with its copy.
    static std::unique_ptr<GameObject> Clone(const GameObject& original, RemapTable& remap);
};

}  // namespace Engine
