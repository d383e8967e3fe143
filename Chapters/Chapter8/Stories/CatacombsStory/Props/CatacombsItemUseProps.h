#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsPropServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct Checkpoint;
class SoundManager;
class StaticStoryText;

// A prop the player taps with an inventory item selected. The right item is taken and the
// prop's checkpoint reached, at once or at the end of the prop's animation (its event
// FinishAnimation); any other item, or none, leaves the inventory as it is and the prop says why
// with its story text and locked sound, each when the scene sets it.
class CatacombsItemUse : public Engine::Component {
public:
    std::string checkpointName;
    // The item the prop takes: an editor field for some props, fixed for the others.
    std::string itemName;
    // Optional: the prop's own sound, played by its animation.
    Engine::Handle<SoundManager> sound;
    // Optional: what a tap without the item says.
    Engine::Handle<StaticStoryText> storyText;
    Engine::Handle<SoundManager> lockedSound;

    bool IsAnimating() const { return isAnimating || animTransaction.IsOpen(); }

    // Animation events.
    void FinishAnimation();
    void PlaySound();

    void PlayLockedSound();

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDestroy() override;

protected:
    struct Use {
        // The animation trigger; nullptr for a prop that acts at once.
        const char* trigger = nullptr;
        bool onPointerDown = false;
        bool holdsTransaction = false;
    };
    CatacombsItemUse(std::string fixedItem, Use use) : itemName(std::move(fixedItem)), use(use) {}

    // Tells why the prop stays as it is.
    void Refuse();
    // After the item is taken, before the checkpoint is reached.
    virtual void AfterItemTaken() {}

    // The editor fields every prop shares, with the names of its own sound field and event.
    template <typename T>
    static Engine::TypeInfo& RegisterCommon(Engine::TypeRegistry& registry, const char* typeName,
                                            const char* soundField, const char* soundEvent);

    CatacombsPropServices services;

private:
    void Tapped();

    Use use;
    const Checkpoint* checkpoint = nullptr;
    bool isAnimating = false;
    HeldAnimationTransaction animTransaction;
};

// Brushing the dust off the armour ("Brush"; the item is set in the scene).
class CatacombsBrushArmour : public CatacombsItemUse {
public:
    CatacombsBrushArmour() : CatacombsItemUse({}, {"Brush", false, true}) {}
    static void RegisterType(Engine::TypeRegistry& registry);
};

// Setting the armour's head back on its neck, at once.
class CatacombsHeadPlaceDown : public CatacombsItemUse {
public:
    static constexpr const char* headItem = "ArmourHead";
    CatacombsHeadPlaceDown() : CatacombsItemUse(headItem, {}) {}
    static void RegisterType(Engine::TypeRegistry& registry);
};

// The skull key in the ladder's lock ("Unlock" from the press, without a transaction: leaving
// during the animation keeps the key).
class CatacombsLadderLock : public CatacombsItemUse {
public:
    static constexpr const char* skullKeyItem = "SkullKey";
    CatacombsLadderLock() : CatacombsItemUse(skullKeyItem, {"Unlock", true, false}) {}
    static void RegisterType(Engine::TypeRegistry& registry);
};

// The doll closet opened with its key (the item is set in the scene), at once.
class CatacombsMatrioshkaCloset : public CatacombsItemUse {
public:
    CatacombsMatrioshkaCloset() : CatacombsItemUse({}, {}) {}
    void PlayTextAndSound() { Refuse(); }
    static void RegisterType(Engine::TypeRegistry& registry);
};

// The burning torch set to the spider web ("Fire").
class CatacombsSpiderweb : public CatacombsItemUse {
public:
    static constexpr const char* torchItem = "TorchWithFire";
    CatacombsSpiderweb() : CatacombsItemUse(torchItem, {"Fire", false, true}) {}
    static void RegisterType(Engine::TypeRegistry& registry);
};

// The torch lit at a flame ("Fire"): the torch is taken and the lit one given.
class CatacombsTorchWithFire : public CatacombsItemUse {
public:
    static constexpr const char* torchItem = "Torch";
    std::string itemToAddName;
    CatacombsTorchWithFire() : CatacombsItemUse(torchItem, {"Fire", false, true}) {}
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void AfterItemTaken() override;
};

// The spider key in the torch's chain lock ("Unlock").
class CatacombsUnlockTorch : public CatacombsItemUse {
public:
    static constexpr const char* spiderKeyItem = "SpiderKey";
    CatacombsUnlockTorch() : CatacombsItemUse(spiderKeyItem, {"Unlock", false, true}) {}
    void ShowEnvironment() { Refuse(); }
    static void RegisterType(Engine::TypeRegistry& registry);
};

// The tap set into the cask ("Tap").
class CatacombsTapSetDown : public CatacombsItemUse {
public:
    static constexpr const char* tapItem = "Tap";
    CatacombsTapSetDown() : CatacombsItemUse(tapItem, {"Tap", false, true}) {}
    static void RegisterType(Engine::TypeRegistry& registry);
};

// The three crystal holders: each crystal, in any order, is taken at once and reaches its own
// checkpoint (itemNames[i] reaches checkpointNames[i]).
class CatacombsCrystalsPlaceDown : public Engine::Component {
public:
    std::vector<std::string> itemNames;
    std::vector<std::string> checkpointNames;
    // Optional: what a tap without a crystal says.
    Engine::Handle<StaticStoryText> storyText;
    Engine::Handle<SoundManager> lockedSound;

    void RemoveItemAndReachCheckpoint(const std::string& name, const Checkpoint* checkpoint);

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CatacombsPropServices services;
    std::vector<const Checkpoint*> checkpoints;
};

}  // namespace Game
