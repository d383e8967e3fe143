/*
 * Writes one fixed log line at creation and another at start, and registers the component by name.
 */
#include "Framework/Debug/TestScript.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"

namespace Game {

void TestScript::OnCreate() { Engine::Log::Info(CreatedMessage); }

void TestScript::OnStart() { Engine::Log::Info(StartedMessage); }

void TestScript::RegisterType(Engine::TypeRegistry& registry) { registry.Register<TestScript>("TestScript"); }

}  // namespace Game
