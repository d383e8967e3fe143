#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Framework/Interaction/OneShotAnimation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
class SpriteMask;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// Stones that fall once and block a way ("Fall"; afterwards "Stay").
class DesertBlockingStones : public Engine::Component {
public:
    std::string envKey;
    Engine::Handle<SoundManager> stonesSound;  // optional

    void StartAnimation();  // animation event: stores the marker
    void Finish();
    void PlaySound();
    void OnStart() override;
    void OnDestroy() override { oneShot.FinishTransaction(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

// The spikes door that opens once ("Open"; afterwards "Idle").
class DesertPyramidSpikesDoor : public BufferedMonoBehaviour {
public:
    static constexpr const char* ENV_KEY = "pyramid spikes door animator";
    Engine::Handle<SoundManager> spikesSound;  // optional

    void SetToEnvironment();
    void Finish();
    void PlaySound();
    void BufferedOnStart() override;
    void OnDestroy() override { oneShot.FinishTransaction(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

// The door that opens once ("Move"; afterwards "Idle").
class DesertPyramidOpenDoor : public BufferedMonoBehaviour {
public:
    static constexpr const char* ENV_KEY = "Desert Pyramid Door";
    Engine::Handle<SoundManager> doorSound;  // optional

    void SaveToEnvironment();
    void FinishAnimation();
    void PlaySound();
    void BufferedOnStart() override;
    void OnDestroy() override { oneShot.FinishTransaction(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

// An object that falls once and uncovers what can be picked up behind its mask.
class DesertPyramidFallingObject : public BufferedMonoBehaviour {
public:
    std::string envKey;
    Engine::Handle<Engine::SpriteMask> pickupMask;
    Engine::Handle<SoundManager> fallSound;  // optional

    void SetToEnvironment();
    void EnablePickupMask(bool value);
    void Finish();
    void PlaySound();
    void BufferedOnStart() override;
    void OnDestroy() override { oneShot.FinishTransaction(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

// The tomb: it opens once, then a tap (not during the opening) reaches its checkpoint.
class DesertPyramidTomb : public BufferedMonoBehaviour {
public:
    static constexpr const char* envKey = "Open Pyramid Tomb";
    std::string checkpointName;
    Engine::Handle<Engine::ParticleSystem> ps;
    int particlesNo = 0;
    Engine::Handle<SoundManager> tombSound;  // optional

    bool IsAnimating() const { return isAnimating; }
    void EmitParticles();
    void Finish();
    void PlaySound();
    void BufferedOnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override { oneShot.FinishTransaction(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
    DesertServices services;
    bool isAnimating = false;
    bool started = false;
};

// The opened tomb's treasure, floating ("Float").
class DesertPyramidTombSolved : public BufferedMonoBehaviour {
public:
    void BufferedOnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

// The right board: it opens once, then a tap (not during the opening) reaches its checkpoint.
class DesertOpenRightBoard : public BufferedMonoBehaviour {
public:
    static constexpr const char* envKey = "open bar from right board";
    std::string checkpointName;
    Engine::Handle<SoundManager> openSound;  // optional

    bool IsAnimating() const { return isAnimating; }
    void Finish();
    void PlaySound();
    void BufferedOnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override { oneShot.FinishTransaction(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
    DesertServices services;
    bool isAnimating = false;
    bool started = false;
};

// A fire that lights once, at the first scene start after all its checkpoints are reached.
class DesertPyramidFirePuzzle : public Engine::Component {
public:
    std::string envKey;
    std::vector<std::string> checkpointsNames;

    void Finish();
    void OnStart() override;
    void OnDestroy() override { oneShot.FinishTransaction(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

// A bulb that changes once; only the bulb marked first stores the marker.
class DesertBoardBulb : public BufferedMonoBehaviour {
public:
    std::string envKey;
    bool isFirst = false;

    void Finish();
    void BufferedOnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

// A door sprite shown while nothing is stored under its key.
class DesertLeftSphinxOpenedDoor : public Engine::Component {
public:
    std::string key;
    Engine::Handle<Engine::SpriteRenderer> sprite;

    void EnableDoor(bool value);
    void OnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

// Eyes that blink at random: every `timeBetweenBlinking` seconds a draw at most `blinkProb` blinks.
class EyeBlinkBehaviour : public Engine::Component {
public:
    static constexpr const char* BlinkTrigger = "Blink";
    float blinkProb = 0;
    float timeBetweenBlinking = 0;

    void CheckBlinkProbability();
    void OnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Blink();

    Engine::Handle<Engine::Animator> animator;
    Engine::SequenceHandle blinking;
};

}  // namespace Game
