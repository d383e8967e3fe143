/*
 * Keeps a holder object for each waiting copy and finds it again by the holder's instance id.
 * CreateBuffer makes and records the holder, while Object() reads the copy from the hierarchy at
 * each call, so no record needs updating when a copy is put in or taken out.
 */
#include "Framework/Checkpoints/BufferBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"

namespace Game {

Engine::GameObject* BufferBehaviour::BufferObject::Object() const {
    Engine::GameObject* holder = ObjectParent.Get();
    if (!holder || holder->GetTransform().ChildCount() == 0) return nullptr;
    return &holder->GetTransform().GetChild(0).GetGameObject();
}

BufferBehaviour::BufferObject& BufferBehaviour::CreateBuffer() {
    Engine::GameObject& holder = Engine::World::Current().CreateObject(HolderName, &GetGameObject());
    holder.GetTransform().SetPosition(GetTransform().Position());
    // References into a std::map survive later insertions, so the returned buffer stays valid when
    // more are created.
    BufferObject& buffer = buffers[holder.InstanceId()];
    buffer.Id = holder.InstanceId();
    buffer.ObjectParent = Engine::Handle<Engine::GameObject>(holder);
    return buffer;
}

BufferBehaviour::BufferObject* BufferBehaviour::GetBuffer(int id) {
    auto found = buffers.find(id);
    return found == buffers.end() ? nullptr : &found->second;
}

void BufferBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BufferBehaviour>("BufferBehaviour");
}

}  // namespace Game
