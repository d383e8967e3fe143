/*
 * Connects a component to its object, the current world and the type registry. State changes and
 * sequences are passed on to the world, while type questions are answered by looking up the
 * component's dynamic type.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/HookCall.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"


namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject->GetTransform(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // Stored before the world is told, so the world sees the new state. A component that is
    // unattached or on a template changes without notice.
    enabled = value;
    if (gameObject && !gameObject->IsTemplateObject()) World::Current().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && gameObject && gameObject->ActiveInHierarchy() && !IsDestroying();
}

bool Component::IsDestroying() const { return destroying || (gameObject && gameObject->IsDestroying()); }

SequenceHandle Component::StartSequence(Sequence sequence) { return World::Current().StartSequence(*this, std::move(sequence)); }

void Component::StopSequence(SequenceHandle handle) { World::Current().StopSequence(handle); }

void Component::StopAllSequences() { World::Current().StopAllSequences(*this); }

bool Component::IsSequenceRunning(SequenceHandle handle) const { return World::Current().IsSequenceRunning(handle); }

bool Component::InvokeMethod(std::string_view name, const MethodArgument& argument) {
    const TypeInfo* type = GetTypeInfo();
    const MethodInfo* method = type ? type->FindMethod(name) : nullptr;
    if (!method) return false;
    // The method runs through CallHook, under the name it was called by, rather than directly.
    CallHook(*this, name, [&] { method->Invoke(*this, argument); });
    return true;
}

// typeid on a polymorphic object gives the most derived class, so a base pointer still finds the
// real type.
const TypeInfo* Component::GetTypeInfo() const { return TypeRegistry::Instance().Find(std::type_index(typeid(*this))); }

std::string_view Component::TypeName() const {
    const TypeInfo* type = GetTypeInfo();
    return type ? std::string_view(type->Name()) : std::string_view();
}

}  // namespace Engine
