#pragma once

namespace Engine {

// Registers the core's component and record types (Renderer, MethodCall); the template loader is
// always registered. Harmless to call again; the test world calls it.
void RegisterCoreTypes();

}  // namespace Engine
