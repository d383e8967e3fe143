/*
 * Passes the shared type registry to the core types' own registration functions, one after the
 * other.
 */
#include "Engine/Core/CoreTypes.h"

#include "Engine/Core/MethodCall.h"
#include "Engine/Core/Renderer.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void RegisterCoreTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    Renderer::RegisterType(registry);
    MethodCall::RegisterType(registry);
}

}  // namespace Engine
