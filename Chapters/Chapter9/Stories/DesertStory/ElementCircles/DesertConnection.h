#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>
#include <vector>

namespace Engine {
class LineRenderer;
class Material;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class DesertConnectionSymbol;
class SoundManager;

enum class ConnectionSymbolType { AIR = 0, DARK = 1, ICE = 2, EARTH = 3, FIRE = 4, WATER = 5, LIGHT = 6 };
enum class ConnectionLineType { BAD = 0, GOOD = 1 };

struct ConnectionSymbolEventArgs : Engine::EventArgs {
    float newZ = 0;
};

// A circle carrying a ring of element symbols; a tap turns it by one slot counter-clockwise.
// Slot k lies k × SymbolsAngle degrees counter-clockwise from the top of its starting look.
class DesertConnectionCircle : public Engine::Component {
public:
    std::vector<Engine::Handle<DesertConnectionSymbol>> symbols;  // in slot order at the start
    float speed = 90;                                             // degrees per second; 0 or less turns at once
    bool canPress = true;

    // Raised on every frame of a turn and at its end.
    Engine::Event<ConnectionSymbolEventArgs> Rotated;
    // Raised at the end of each turn.
    Engine::Event<> Pressed;

    // 360 div the symbol count, as a whole number of degrees (51 for seven symbols).
    float SymbolsAngle() const;
    // Entry k is the symbol now in slot k.
    const std::vector<Engine::Handle<DesertConnectionSymbol>>& OrderedSymbols() const { return orderedSymbols; }
    bool IsTurning() const { return canRotate; }

    void RotateRightList(int counter);
    // Takes no more taps and lets its symbols disappear.
    void FinishCircle();

    void OnStart() override;
    void OnPointerUp() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void EnableCollider(bool value);

    std::vector<Engine::Handle<DesertConnectionSymbol>> orderedSymbols;
    bool canRotate = false;
    float totalSteps = 0;
};

// Lays the circle's symbols out on a ring around its centre when the scene starts.
class DesertConnectionSymbols : public Engine::Component {
public:
    float yOffset = 1;

    void OnStart() override { InitializeSymbolsPositions(); }
    void InitializeSymbolsPositions();

    static void RegisterType(Engine::TypeRegistry& registry);
};

// One element symbol; it keeps itself upright while its circle (two levels up) turns.
class DesertConnectionSymbol : public Engine::Component {
public:
    ConnectionSymbolType type = ConnectionSymbolType::AIR;

    ConnectionSymbolType Type() const { return type; }

    void OnStart() override;
    void OnDestroy() override { rotated.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Subscription rotated;
};

// A link line with its bad and good drawings; a change of type cross-fades between them.
class DesertConnectionLine : public Engine::Component {
public:
    Engine::Handle<Engine::LineRenderer> badLine;
    Engine::Handle<Engine::LineRenderer> goodLine;
    float fadeSpeed = 1;

    // Raised at the end of each cross-fade.
    Engine::Event<> Completed;

    ConnectionLineType Type() const { return type; }
    void SetType(ConnectionLineType value);
    float Fade() const { return fade; }

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static void SetShaderFade(Engine::Material& material, float value);
    void ShowFade();

    ConnectionLineType type = ConnectionLineType::BAD;
    bool canDoFade = false;
    float fade = 1;
};

struct ConnectionLink {
    Engine::Handle<DesertConnectionCircle> circle1;
    Engine::Handle<DesertConnectionCircle> circle2;
    Engine::Handle<DesertConnectionLine> line;
    int circle1Index = 0;
    int circle2Index = 0;
};

// Judges every link at the end of every turn of any circle.
class DesertConnectionRoot : public Engine::Component {
public:
    std::vector<ConnectionLink> links;
    std::vector<Engine::Handle<DesertConnectionCircle>> circles;
    std::vector<Engine::Handle<DesertConnectionLine>> lines;
    Engine::Handle<SoundManager> rotateSound;  // optional

    const std::vector<Engine::Handle<DesertConnectionLine>>& Lines() const { return lines; }

    // The symbols at both ends of the link are of one element; a slot index outside its circle
    // makes the link bad.
    static bool Matches(const ConnectionLink& link);

    void OnStart() override;
    void OnDestroy() override { subscriptions.Clear(); }
    void PlaySound();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnPressed();

    Engine::SubscriptionBag subscriptions;
};

// Once every line is good at the end of a cross-fade: the symbols disappear, and 2 s later the
// checkpoint is reached and the game moves to the target room scene.
class DesertConnectionCheckpoint : public Engine::Component {
public:
    static constexpr float CompletionDelay = 2;

    std::vector<Engine::Handle<DesertConnectionCircle>> circles;
    std::string checkpointName;
    std::string targetSceneName;

    void OnStart() override;
    void OnDestroy() override;
    void DisableConnectionCircles();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnCompleted();
    Engine::Sequence WaitAndReachCheckpoint();

    DesertServices services;
    Engine::Handle<DesertConnectionRoot> root;
    HeldAnimationTransaction animTransaction;
    Engine::SubscriptionBag subscriptions;
    bool isCompleting = false;
};

void RegisterElementCircleTypes(Engine::TypeRegistry& registry);

}  // namespace Game
