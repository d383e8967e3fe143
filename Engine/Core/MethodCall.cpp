/*
 * Resolves the weak target at call time and passes the method name and argument to the component,
 * logging a warning when either lookup fails. The registered record fields are the same three
 * members that Invoke reads.
 */
#include "Engine/Core/MethodCall.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"

namespace Engine {

bool MethodCall::Invoke() const { return Invoke(argument); }

bool MethodCall::Invoke(const MethodArgument& value) const {
    Component* component = target.Get();
    if (!component) {
        Log::Warning("The call to \"{0}\" has no target", method);
        return false;
    }
    // False here means the name was not found on a live component.
    if (!component->InvokeMethod(method, value)) {
        Log::Warning("{0} on \"{1}\" has no method \"{2}\"", component->TypeName(), component->GetGameObject().Name(), method);
        return false;
    }
    return true;
}

void MethodCall::RegisterType(TypeRegistry& registry) {
    registry.RegisterRecord<MethodCall>()
        .Field("target", &MethodCall::target)
        .Field("method", &MethodCall::method)
        .Field("argument", &MethodCall::argument);
}

}  // namespace Engine
