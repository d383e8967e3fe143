#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class ParticleSystem;
class TypeInfo;
class TypeRegistry;
}  // namespace Engine

namespace Game {

struct Checkpoint;
class CheckpointService;
class InventoryService;
class PlayerProgressService;
class SoundManager;
class StaticStoryText;

// A Temple prop used with one inventory item. A released tap with the item selected plays the
// prop's animation under an animation transaction; the animation's end event (FinishAnimation)
// takes the item, reaches the checkpoint and finishes the transaction. Once used, the prop ignores
// every tap for the rest of the visit; a tap without the item gets the prop's answer (nothing,
// unless the prop says otherwise). Without an animator the prop acts at once.
class TempleItemUse : public Engine::Component {
public:
    // Editor fields.
    std::string itemName;
    std::string checkpointName;

    bool IsAnimating() const { return isAnimating; }
    bool HoldsTransaction() const { return animTransaction.IsOpen(); }

    // Animation events.
    void FinishAnimation();
    void PlaySound();

    void OnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override;

protected:
    explicit TempleItemUse(const char* trigger) : trigger(trigger) {}

    // The answer to a tap without the item.
    virtual void Refuse() {}

    // The editor fields every prop shares, with the editor name of its sound (played by PlaySound).
    template <typename T>
    static Engine::TypeInfo& RegisterCommon(Engine::TypeRegistry& registry, const char* typeName,
                                            const char* soundField);

    Engine::Handle<SoundManager> sound;

private:
    bool SelectedIsItem() const;

    const char* trigger;
    PlayerProgressService* playerProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    InventoryService* inventory = nullptr;
    const Checkpoint* checkpoint = nullptr;
    bool isAnimating = false;
    HeldAnimationTransaction animTransaction;
};

// The cage around the bells, opened with the hammer ("Open").
class TempleBellCage : public TempleItemUse {
public:
    static constexpr const char* OpenTrigger = "Open";
    TempleBellCage() : TempleItemUse(OpenTrigger) {}
    static void RegisterType(Engine::TypeRegistry& registry);
};

// The match box set to the embers ("Fire").
class TempleMatchBoxPlaced : public TempleItemUse {
public:
    static constexpr const char* FireTrigger = "Fire";
    TempleMatchBoxPlaced() : TempleItemUse(FireTrigger) {}
    static void RegisterType(Engine::TypeRegistry& registry);
};

// The sawmill blade cutting the log ("Cut").
class TempleSawmillBlade : public TempleItemUse {
public:
    static constexpr const char* CutTrigger = "Cut";
    TempleSawmillBlade() : TempleItemUse(CutTrigger) {}
    static void RegisterType(Engine::TypeRegistry& registry);
};

// The tree felled with the axe ("Cut"): the clip chops, bursts chips and leaves, and falls. A tap
// without the axe, before the tree is used, shows its story text.
class TempleCutTree : public TempleItemUse {
public:
    static constexpr const char* CutTrigger = "Cut";
    static constexpr int particlesToEmit = 10;

    // Editor fields (the sounds may be empty; the story text is required).
    Engine::Handle<SoundManager> downfallSound;
    Engine::Handle<Engine::ParticleSystem> chopParticleSystem;
    Engine::Handle<Engine::ParticleSystem> downfallParticleSystem;
    Engine::Handle<StaticStoryText> storyText;

    TempleCutTree() : TempleItemUse(CutTrigger) {}

    // Animation events.
    void PlayChopSound();
    void EmitDownfallParticles();
    void PlayDownfallSound();

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void Refuse() override;
};

}  // namespace Game
