// An input is a scene file: it is loaded as the current scene, with every component type of the
// game registered, and played for a few frames.

#include "FuzzSupport.h"

#include "Engine/Core/SceneFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Session session;
    session.World().LoadSceneText("Fuzzed", Fuzz::Text(data, size));
    session.World().Step(3);
    return 0;
}
