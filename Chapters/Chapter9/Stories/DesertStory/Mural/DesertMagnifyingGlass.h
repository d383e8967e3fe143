#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/ScreenDrag.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class StaticStoryText;

// The reach of a lens about its start and how far the background moves at each end of it.
struct LensRange {
    float xMax = 0, xMin = 0, yMax = 0, yMin = 0;
    float xRightDistance = 0, xLeftDistance = 0, yUpDistance = 0, yDownDistance = 0;

    // The background's shift for a lens displaced by (dx, dy) from its start: each side scaled
    // by its own end, the side told by the sign of the displacement (an end of 0 gives no shift).
    Engine::Vector2 BackgroundShift(float dx, float dy) const;
};

// The lens over a picture, shown while the item "MagnifyingGlass" is selected and the finger
// drags on the picture; a background layer moves against it. Without the item a tap tells a
// story text.
class DesertMagnifyingGlass : public BufferedMonoBehaviour {
public:
    static constexpr const char* itemName = "MagnifyingGlass";

    Engine::Handle<Engine::GameObject> dynamicBack;
    Engine::Handle<Engine::GameObject> magnifyingGlass;
    float xMax = 0, xMin = 0, yMax = 0, yMin = 0;
    float xRightDistance = 0, xLeftDistance = 0, yUpDistance = 0, yDownDistance = 0;
    Engine::Vector3 mouseOffset;
    bool isBufferedCheckpoint = false;
    Engine::Handle<StaticStoryText> storyText;  // optional

    bool IsMagnifyingSelected() const { return isMagnifyingSelected; }

    void InitializeContext();
    void SetIsMagnifyingSelected();
    void ShowStoryText();

    void OnStart() override;
    void BufferedOnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    LensRange Range() const;

    DesertServices services;
    ScreenDrag drag;
    Engine::Vector3 lensStart;
    Engine::Vector3 initialDynamicPos;
    bool initialized = false;
    bool isMagnifyingSelected = false;
};

// A lens dragged by itself, with no item and no text; the background moves against it.
class MagnifyingGlass : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> dynamicBack;
    float xMax = 0, xMin = 0, yMax = 0, yMin = 0;
    float xRightDistance = 0, xLeftDistance = 0, yUpDistance = 0, yDownDistance = 0;

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    ScreenDrag drag;
    Engine::Vector3 lensStart;
    Engine::Vector3 initialDynamicPos;
};

// Registers the parchment and the lenses.
void RegisterMuralTypes(Engine::TypeRegistry& registry);

}  // namespace Game
