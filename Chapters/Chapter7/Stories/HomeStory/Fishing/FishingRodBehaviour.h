#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitNames.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <memory>
#include <string>

namespace Engine {
class Animator;
class GameObject;
class Sprite;
class SpriteRenderer;
class Template;
}  // namespace Engine

namespace Game {

class FishBehaviour;
class FishingClickSpotBehaviour;
class FishingLineBehaviour;
class SoundManager;
struct ItemDefinition;


// The fishing rod at the pond: the infused bait goes on the hook, the reel sends the hook down and
// back up with a fish showing the bait's colours; the right code keeps the fish, a wrong one throws
// it back. Its state and the bait on the hook are stored, so a hook left moving resumes.
class FishingRodBehaviour : public BufferedMonoBehaviour {
public:
    Engine::Handle<Engine::GameObject> hookRoot;
    Engine::Handle<Engine::GameObject> mulinetaRoot;
    Engine::Handle<Engine::GameObject> fishParent;
    Engine::Handle<FishingLineBehaviour> fishingLine;
    float topLevel = 0;
    float bottomLevel = -3;
    float fullRotations = 3;
    float transitionTime = 3;
    std::string envFishingRodState;
    std::string envFishingRodBaitCode;
    std::string infusedBaitItemName;
    std::string closeupSceneName;
    std::shared_ptr<Engine::Sprite> emptyHookSprite;
    std::shared_ptr<Engine::Sprite> baitedHookSprite;
    Engine::Handle<Engine::SpriteRenderer> hookRenderer;
    Engine::Handle<FishingClickSpotBehaviour> hookButton;
    Engine::Handle<FishingClickSpotBehaviour> mulinetaButton;
    std::shared_ptr<Engine::Template> fishTemplate;
    std::string correctCode = "3,2,2";
    std::string checkpointName;
    // May be empty.
    Engine::Handle<SoundManager> splashSound;
    Engine::Handle<SoundManager> reelSound;
    Engine::Handle<SoundManager> baitSound;
    float goingDownSplashPercent = 0.4f;
    float goingUpSplashPercent = 0.4f;

    RodState State() const { return state; }
    // The hook's place from the bottom (0) to the top (1).
    float Value() const;
    void SetValue(float value);
    std::string BaitCode() const;
    void SetBaitCode(const std::string& code);

    void AddBait(const std::string& baitCode, const ItemDefinition* item);
    void UseRod();
    // Animation events.
    void FinishThrow();
    void FishSplashSound();

    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void AdvanceState();
    void Store();
    void ShowHook(bool baited);
    void CreateFish();
    void DestroyFish();
    void OnHookClicked();
    void JudgeFish();
    void ThrowFish();
    Engine::Sequence Move(float target);

    RodState state = RodState::IDLE;
    float height = 0;
    Engine::Handle<FishBehaviour> fishBehaviour;
    Engine::Handle<Engine::Animator> animator;
    Engine::SubscriptionBag subscriptions;
    bool isThrowing = false;
    HeldAnimationTransaction throwFishAnimTransaction;
    HeldAnimationTransaction useRodAnimTransaction;
};

}  // namespace Game
