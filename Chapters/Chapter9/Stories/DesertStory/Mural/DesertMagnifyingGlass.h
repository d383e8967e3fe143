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
// presses on the picture; it follows the finger and a background layer moves against it.
// Released after a drag, it goes; released after a tap, it stays open where it was tapped, so a
// player who taps with the glass can read what it shows. Without the item a tap tells a story
// text (and closes an open lens).
class DesertMagnifyingGlass : public BufferedMonoBehaviour {
public:
    static constexpr const char* itemName = "MagnifyingGlass";
    // How far (world units) the finger may move between press and release for a tap.
    static constexpr float tapDistance = 0.25f;

    Engine::Handle<Engine::GameObject> dynamicBack;
    Engine::Handle<Engine::GameObject> magnifyingGlass;
    float xMax = 0, xMin = 0, yMax = 0, yMin = 0;
    float xRightDistance = 0, xLeftDistance = 0, yUpDistance = 0, yDownDistance = 0;
    Engine::Vector3 mouseOffset;
    bool isBufferedCheckpoint = false;
    Engine::Handle<StaticStoryText> storyText;  // optional

    bool IsMagnifyingSelected() const { return isMagnifyingSelected; }
    bool IsLensOpen() const { return lensOpen; }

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
    void FollowPointer(Engine::GameObject& lens);
    void CloseLens();

    DesertServices services;
    ScreenDrag drag;
    Engine::Vector3 lensStart;
    Engine::Vector3 initialDynamicPos;
    Engine::Vector3 pressedAt;
    bool initialized = false;
    bool isMagnifyingSelected = false;
    bool lensOpen = false;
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
