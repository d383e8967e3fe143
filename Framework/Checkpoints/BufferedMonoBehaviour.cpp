/*
 * Gives behaviours a one-time deferred start, which a buffered puzzle triggers when it shows the
 * copy holding them.
 */
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void BufferedMonoBehaviour::TriggerOnStart() {
    if (hasStarted) return;
    // Set before the call, so a BufferedOnStart that triggers itself again returns at the check
    // above.
    hasStarted = true;
    BufferedOnStart();
}

void BufferedMonoBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BufferedMonoBehaviour>("BufferedMonoBehaviour").Method("TriggerOnStart", &BufferedMonoBehaviour::TriggerOnStart);
}

}  // namespace Game
