#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <map>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// The scene's waiting room for the state copies of buffered checkpoint puzzles: one active
// object tagged "ConditionalBuffer" per scene, placed where its live copies are neither seen nor
// tapped. Each copy waits under a holder object of its own.
class BufferBehaviour : public Engine::Component {
public:
    static constexpr const char* Tag = "ConditionalBuffer";
    static constexpr const char* HolderName = "BufferParent";

    struct BufferObject {
        // The instance id of the holder.
        int Id = 0;
        // The holder object; gone once destroyed.
        Engine::Handle<Engine::GameObject> ObjectParent;
        // The copy waiting in the holder (its first child), or nothing.
        Engine::GameObject* Object() const;
    };

    // A new empty holder under the buffer object, at its world position.
    BufferObject& CreateBuffer();
    // The holder recorded under that id, or nothing.
    BufferObject* GetBuffer(int id);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::map<int, BufferObject> buffers;
};

}  // namespace Game
