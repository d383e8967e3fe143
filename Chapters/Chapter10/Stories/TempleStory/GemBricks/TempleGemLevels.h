#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class TempleGemMargin;

struct BricksPair {
    Engine::Handle<TempleGemMargin> margin1;
    Engine::Handle<TempleGemMargin> margin2;
};

struct BricksLevel {
    std::vector<BricksPair> margins;
    float speed = 1;
    float waitingTime = 1;
};

// The flicker sequence of the gem wall: after a pause the pairs of markers flicker one after the
// other, then the bricks of the root on this object take presses. The pause is 2 s longer while
// nothing is stored under envKeyAnim (an animation of the wall plays first then).
class TempleGemLevels : public Engine::Component {
public:
    static constexpr const char* speedAnimParam = "speed";
    static constexpr const char* flickerAnimTrigger = "Flicker";
    static constexpr float timeBeforeLevel = 1.5f;
    static constexpr float firstAnimationTime = 2.0f;

    // Editor fields.
    BricksLevel level;
    std::string envKeyAnim;

    float TimeAnimBar() const { return timeAnimBar; }

    void DecideTimeBeforeAnimation();
    // Starts the sequence (again).
    void PlayCurrentLevel();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence StartLevel();

    float timeAnimBar = 0;
};

}  // namespace Game
