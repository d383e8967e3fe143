#pragma once

#include "Framework/Interaction/OneShotAnimation.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/ScreenDrag.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "GameController/DependencyManager/DependencyManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Template;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class DesertJar;
class DesertUpScale;
class EnvironmentStorage;
class SoundManager;

enum class JarPositionType { DEFAULT = 0, SCALE_LEFT = 1, SCALE_RIGHT = 2 };
enum class IndicatorType { NORMAL = 0, RAINY = 1, SHINY = 2, CLOUDY = 3, SUNNY = 4 };
enum class JarObjectDirection { UPWARDS = 0, DOWNWARDS = 1 };

inline constexpr const char* IndicatorEnvKey = "indicator type key";

struct JarEventArgs : Engine::EventArgs {
    DesertJar* Jar = nullptr;  // null when the slot was emptied
};

// A place a jar can stand: a resting slot or a plate's slot. Only the plates' slots raise Moved.
class DesertJarPosition : public Engine::Component {
public:
    JarPositionType jarPositionType = JarPositionType::DEFAULT;
    Engine::Handle<DesertJar> jar;

    Engine::Event<JarEventArgs> Moved;

    DesertJar* Jar() const { return jar.Get(); }
    void SetJar(DesertJar* value);

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The common parent of the jars: where they may be dropped and the rectangle they are kept in.
class DesertJarRoot : public Engine::Component {
public:
    Engine::Vector2 maxBoundaries;
    Engine::Vector2 minBoundaries;
    std::vector<Engine::Handle<DesertJarPosition>> positions;  // drop targets, in the order they are tried
    Engine::Handle<DesertJarPosition> leftJarPosition;
    Engine::Handle<DesertJarPosition> rightJarPosition;
    Engine::Handle<DesertUpScale> desertUpScale;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A weighted jar dragged between the slots; its place is kept under its object's name.
class DesertJar : public Engine::Component {
public:
    static constexpr float SnapRadius = 1.25f;
    static constexpr const char* GroupName = "ScaleInitialized";

    Engine::Handle<DesertJarPosition> jarPosition;
    float weight = 0;

    DesertJarPosition* JarPosition() const { return jarPosition.Get(); }
    float Weight() const { return weight; }

    void OnStart() override;
    void OnDestroy() override { completed.Reset(); }
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void LoadStateFromEnvironment();
    void SetCurrentJarToEnvironment() const;
    void MoveTo(DesertJarPosition& slot);

    Engine::Handle<DesertJarRoot> root;
    std::vector<Engine::Handle<DesertJarPosition>> emptyPositions;
    ScreenDrag drag;
    EnvironmentStorage* environmentStorage = nullptr;
    std::shared_ptr<DependencyManager> scaleInitializedDependency;
    Engine::Subscription completed;
    std::string jarEnvKey;
};

// A plate of the scale with its slot.
class DesertScalePlate : public Engine::Component {
public:
    Engine::Handle<DesertJarPosition> jarPosition;

    DesertJarPosition* JarPosition() const { return jarPosition.Get(); }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The beam: a change of a plate's load tilts it by the weight difference, the plates hang on
// level, the jars rest until it has arrived, and a weather indicator is stored for four
// differences.
class DesertUpScale : public Engine::Component {
public:
    static constexpr float Epsilon = 0.1f;

    Engine::Handle<DesertScalePlate> leftPlate;
    Engine::Handle<DesertScalePlate> rightPlate;
    std::vector<Engine::Handle<DesertJar>> jars;
    float maxRotation = 30;
    float lerpValue = 0.1f;              // 0 or less arrives at once
    Engine::Handle<SoundManager> sound;  // optional

    float ScaleRotation() const { return scaleRotation; }
    bool IsLerping() const { return isLerping; }
    // The plates' turn for a beam angle, in degrees (see the plate rule).
    float InterpolateNewZ(float newZ) const;
    static IndicatorType IndicatorFor(float difference, float scaleRotation);

    void OnStart() override;
    void OnDestroy() override { subscriptions.Clear(); }
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnMoved(const JarEventArgs& args);
    void SetCurrentIndicatorType(float difference);
    void SetPlates(float beamAngle);
    void EnableJarColliders(bool enabled);

    Engine::Handle<DesertJarPosition> leftJarPosition;
    Engine::Handle<DesertJarPosition> rightJarPosition;
    EnvironmentStorage* environmentStorage = nullptr;
    Engine::SubscriptionBag subscriptions;
    float maxWeight = 0;
    float scaleRotation = 0;
    bool isLerping = false;
};

// Shows the weather symbol the scale recorded, when its scene starts.
class DesertIndicatorTypeEnv : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> shiny;
    Engine::Handle<Engine::GameObject> rainy;
    Engine::Handle<Engine::GameObject> cloudy;
    Engine::Handle<Engine::GameObject> sunny;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void DisableAllSymbols();
    void LoadSymbolFromEnvironment();
};

// The block beside the scale that slides away once ("Move"; afterwards "Idle").
class DesertScaleBlockEnv : public BufferedMonoBehaviour {
public:
    static constexpr const char* ENV_KEY = "scale right block";
    Engine::Handle<SoundManager> moveSound;  // optional

    void BufferedOnStart() override;
    // Animation events of "Move".
    void SetStateToEnvironment();
    void PlaySound();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

// The dial's marks, laid out on an arc when the scene starts.
class DesertScaleDivisionBars : public Engine::Component {
public:
    static constexpr int Divisions = 10;

    Engine::Handle<Engine::GameObject> origin;
    Engine::Handle<Engine::GameObject> target;
    std::shared_ptr<Engine::Template> smallBar;
    std::shared_ptr<Engine::Template> bigBar;
    float angle = 60;
    float yOffset = 0;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void InstantiateBar(const Engine::Template& bar, const Engine::Vector3& position);
    void InstantiateBarsOneSide(float radius, int side);
};

// The ornament that bobs up and down.
class DesertJarObject : public Engine::Component {
public:
    float yDistance = 0.2f;
    JarObjectDirection jarObjectDirection = JarObjectDirection::DOWNWARDS;
    float speed = 0.2f;

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float initialY = 0;
};

void RegisterScaleTypes(Engine::TypeRegistry& registry);

}  // namespace Game
