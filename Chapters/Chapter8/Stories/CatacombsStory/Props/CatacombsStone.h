#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsPropServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct Checkpoint;
class SoundManager;

// A loose stone block: each tap jiggles it once (the jiggle clips call DisableCanStartAnimation
// at their start and EnableCanStartAnimation at their end, the last one FinishJiggle3Animation
// too); after the last jiggle a tap makes it fall, when it can, and the fall's end
// (FinishFinalAnimation) reaches the checkpoint. The number of completed jiggles is stored, and a
// returning player finds the stone in its "Intermediate <n>" state; the jiggle that lets it fall
// must be played again first.
class CatacombsStone : public Engine::Component {
public:
    static constexpr const char* KeyPrefix = "catacombs_stone_block_";
    static constexpr const char* JiggleTrigger = "Jiggle";
    static constexpr const char* FallTrigger = "Fall";
    static constexpr const char* IntermediateTrigger = "Intermediate ";

    bool canFall = false;
    // Optional.
    Engine::Handle<SoundManager> soundManager;
    std::string checkpointName;

    const std::string& Key() const { return key; }
    bool IsFinishAnim() const { return isFinishAnim; }
    bool CanStartNextAnim() const { return canStartNextAnim; }

    // Animation events.
    void DisableCanStartAnimation();
    void EnableCanStartAnimation();
    void FinishJiggle3Animation();
    void FinishFinalAnimation();
    void PlaySound();

    void OnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The highest n of the animator's "Intermediate <n>" triggers (0 without any).
    int LastIntermediateStage() const;
    // Jiggles completed so far, at most lastStage; a stored text that is not a whole number, or a
    // negative one, counts as none.
    int StoredStage() const;
    void SetStateToStorage() const;
    void ShowIntermediate(int stage);

    CatacombsPropServices services;
    const Checkpoint* checkpoint = nullptr;
    std::string key;
    int lastStage = 0;
    bool isFinishAnim = false;
    bool canStartNextAnim = true;
    HeldAnimationTransaction animTransaction;
};

}  // namespace Game
