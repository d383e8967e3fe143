#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Bricks/BricksRules.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Collider2D;
class GameObject;
class Sprite;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class DesertBricksArrow;
class EnvironmentStorage;
class SoundManager;

struct BrickAimEventArgs : Engine::EventArgs {
    int AimNumber = 0;  // the level that failed or was completed
};
struct BricksCounterEventArgs : Engine::EventArgs {
    int AimNumber = 0;  // the new current level
};
struct ArrowHitEventArgs : Engine::EventArgs {
    DesertBricksArrow* Arrow = nullptr;
    Engine::Collider2D* Collider = nullptr;  // the target's own collider
};

// A target of the wall: an arrow entering its trigger is one hit (at most once per arrow). While
// the arrow that struck it stays in the wall, the target shows its struck picture, when it has one.
class DesertBricksAimCollider : public Engine::Component {
public:
    Engine::Handle<SoundManager> hitSound;       // optional
    std::shared_ptr<Engine::Sprite> struckSprite;  // optional

    // Sender: the target.
    Engine::Event<ArrowHitEventArgs> Hit;

    bool ShowsStruck() const { return showsStruck; }

    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnUpdate() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<DesertBricksArrow> lodged;
    std::shared_ptr<Engine::Sprite> restingSprite;
    bool showsStruck = false;
};

// One level: the hits it expects (three parallel lists) and the arrows that hit it so far.
class DesertBricksAim : public Engine::Component {
public:
    int aimNumber = 0;
    std::vector<Engine::Handle<DesertBricksAimCollider>> colliders;
    std::vector<ArrowDirection> arrowDirections;
    std::vector<Engine::Handle<Engine::Collider2D>> aimColliders;
    std::vector<Engine::Handle<Engine::GameObject>> positions;

    std::vector<Engine::Handle<DesertBricksArrow>>& Arrows() { return arrows; }

    // Sender: the level.
    Engine::Event<BrickAimEventArgs> Failed;
    Engine::Event<BrickAimEventArgs> LevelCompleted;

    // The expected hits over the length the three lists have in common.
    std::vector<BrickExpectedHit> ExpectedHits() const;
    void OnHit(const ArrowHitEventArgs& args);

    void OnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::vector<Engine::Handle<DesertBricksArrow>> arrows;
    Engine::SubscriptionBag subscriptions;
};

// The wall's levels: it keeps the current level, reacts to a level's outcome and drives the
// wall's animation state machine (levels "Aim N", outcomes "Aim Reverse N", "Success", "Fail").
class DesertBricksRoot : public Engine::Component {
public:
    static constexpr const char* AIM = "Aim";
    static constexpr const char* AIM_REVERSE = "Aim Reverse";
    static constexpr int initialAimNumber = 1;

    std::vector<Engine::Handle<DesertBricksAim>> aims;
    std::string envKey;

    const std::string& EnvKey() const { return envKey; }
    int AimCount() const { return static_cast<int>(aims.size()); }
    bool IsAnimating() const { return isAnimating; }

    // Sender: the root.
    Engine::Event<BricksCounterEventArgs> StateChanged;

    // The stored level; the first when nothing (or nothing readable, with a warning) is stored.
    int LoadStateFromEnvironment() const;
    void SetStateToEnvironment(int aimNumber);
    void ClearAimArrows();
    void DestroyArrows();

    // Animation events.
    void DecideFailOrSuccess();
    void DecreaseArrowsSize();
    void SetAnimatorTrigger(const std::string& triggerName);

    void OnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);

    void OnFailed(const BrickAimEventArgs& args) { OnOutcome(BricksState::FAIL, args.AimNumber); }
    void OnLevelCompleted(const BrickAimEventArgs& args) { OnOutcome(BricksState::SUCCESS, args.AimNumber); }

private:
    void OnOutcome(BricksState state, int aimNumber);
    std::vector<DesertBricksArrow*> ActiveArrows() const;

    Engine::Handle<Engine::Animator> animator;
    EnvironmentStorage* environmentStorage = nullptr;
    BricksState bricksState = BricksState::FAIL;
    bool isAnimating = false;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
