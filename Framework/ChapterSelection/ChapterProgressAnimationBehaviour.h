#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class MapRoadBehaviour;

// The hub's map of the chapters: a finished chapter's road is shown and its colour region
// filled (a float of the map's material); the chapter finished last is drawn in with an
// animation each time the map is shown; unfinished chapters have their road hidden.
class ChapterProgressAnimationBehaviour : public Engine::Component {
public:
    struct ChapterAnimationData {
        std::string ChapterName;
        std::string StoryName;
        Engine::Handle<MapRoadBehaviour> Road;
        std::string ColorShaderThresholdLabel;
        float ColorShaderThresholdValue = 0;
        float RoadAnimationTime = 0;
        float OneTransitionTime = 0;
        float ColorAnimationTime = 0;
    };

    // Editor fields.
    std::vector<ChapterAnimationData> chapters;
    Engine::Handle<Engine::SpriteRenderer> mapColor;

    void UnderstandState();
    bool IsChapterCompleted(const std::string& chapterName, const std::string& storyName) const;
    // The chapter finished last in the unlock order is this one (the story is not compared).
    bool IsRecentlyCompleted(const std::string& chapterName, const std::string& storyName) const;
    bool ShouldPlayAnim(const std::string& chapterName, const std::string& storyName) const;
    bool ShouldAlreadyPlay(const std::string& chapterName, const std::string& storyName) const;
    void SetColorThreshold(const std::string& colorThresholdLabel, float value);

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence FillColor(float time, std::string label, float target);
    float ColorThreshold(const std::string& label) const;

    Engine::Subscription solvedStoriesSubscription;
};

}  // namespace Game
