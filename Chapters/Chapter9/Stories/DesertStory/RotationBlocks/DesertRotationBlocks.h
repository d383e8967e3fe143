#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;
class SoundManager;

// A block that turns by `rotationAngle` about the screen axis at each tap; its authored
// orientation is the solution.
class DesertRotationBlock : public Engine::Component {
public:
    static constexpr float speed = 15;
    static constexpr float epsilonLerp = 1;

    float rotationAngle = 90;

    int NoOfClicks() const { return noOfClicks; }
    bool IsLerping() const { return isLerping; }

    // Sender: the block. Saved follows a tap at once; Clicked ends its turn.
    Engine::Event<> Saved;
    Engine::Event<> Clicked;

    // One animated step.
    void SetNextAngle();
    // Turns at once by several steps, counting them.
    void SetNextAngle(int rotationTimes);
    // Turns at once by several steps, with the click count set.
    void LoadNextAngle(int rotationTimes, int clicks);

    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerUp() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Show(const Engine::Vector3& angles);

    Engine::Vector3 currentAngle;
    Engine::Vector3 targetAngle;
    int noOfClicks = 0;
    bool isLerping = false;
};

// Judges the row: solved when a turn ends with every block in place.
class DesertRotationRoot : public Engine::Component {
public:
    std::vector<Engine::Handle<DesertRotationBlock>> blocks;
    std::string checkpointName;

    const std::vector<Engine::Handle<DesertRotationBlock>>& Blocks() const { return blocks; }
    bool AllInPlace() const;

    void OnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
    Engine::SubscriptionBag subscriptions;
};

// Shuffles the blocks on the first visit and keeps every block's click count in the story's
// storage ("3_0_4"), so the shuffle and the player's turns survive leaving the scene.
class DesertRotationBlockShuffling : public Engine::Component {
public:
    static constexpr char separator = '_';
    std::string storageKeyShuffling;
    Engine::Handle<SoundManager> rotateSound;  // optional

    void PlaySound();
    // The block's place in the root's blocks; nothing for a block the root lacks.
    std::optional<std::size_t> GetIndex(const DesertRotationBlock& block) const;

    void OnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void StartShuffling();
    void LoadBlockPositions(const std::string& stored);
    void OnSaved(const DesertRotationBlock& block);

    std::vector<Engine::Handle<DesertRotationBlock>> blocks;
    EnvironmentStorage* environmentStorage = nullptr;
    Engine::SubscriptionBag subscriptions;
};

// Turns its objects by values stored under "sphinx " + their names, once the shuffle is stored.
// Nothing in the game writes such keys, so it changes nothing as shipped.
class DesertAimRotationEnv : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::GameObject>> blocks;
    std::string storageKeyShuffling;

    void OnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);
};

// Registers the shuffled rotation blocks.
void RegisterRotationBlockTypes(Engine::TypeRegistry& registry);

}  // namespace Game
