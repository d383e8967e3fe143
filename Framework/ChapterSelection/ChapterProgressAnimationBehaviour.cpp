/*
 * Brings the hub map in line with the solved stories, at start and again at each change of them.
 * UnderstandState sorts every entry into finished earlier, finished last or unfinished, and sets
 * its road and colour to match. Finished entries get their end state at once, while the latest one
 * starts a road animation and a FillColor sequence that run on over the following frames.
 */
#include "Framework/ChapterSelection/ChapterProgressAnimationBehaviour.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/ChapterSelection/MapRoadBehaviour.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"

namespace Game {

void ChapterProgressAnimationBehaviour::OnStart() {
    // The event reports later changes only, so the present state is applied by a direct call right
    // after subscribing.
    solvedStoriesSubscription = ChapterProgressService::Instance().SolvedStoriesChanged.Subscribe(
        [this](void*, const Engine::EventArgs&) { UnderstandState(); });
    UnderstandState();
}

void ChapterProgressAnimationBehaviour::OnDestroy() { solvedStoriesSubscription.Reset(); }

bool ChapterProgressAnimationBehaviour::IsChapterCompleted(const std::string& chapterName,
                                                           const std::string& storyName) const {
    return ChapterProgressService::Instance().IsSolved(chapterName, storyName);
}

bool ChapterProgressAnimationBehaviour::IsRecentlyCompleted(const std::string& chapterName, const std::string&) const {
    const std::optional<std::string> last = ChapterProgressService::Instance().LastUnlockedChapter();
    // With no last chapter recorded this is false, so solved entries are shown as finished
    // earlier, without animation.
    return last && *last == chapterName;
}

// Together with ShouldAlreadyPlay this splits the solved entries: exactly one of the two holds for
// a solved story, and neither for an unsolved one. As the story is not part of the recency test,
// two solved entries of the latest chapter both animate.
bool ChapterProgressAnimationBehaviour::ShouldPlayAnim(const std::string& chapterName,
                                                       const std::string& storyName) const {
    return IsChapterCompleted(chapterName, storyName) && IsRecentlyCompleted(chapterName, storyName);
}

bool ChapterProgressAnimationBehaviour::ShouldAlreadyPlay(const std::string& chapterName,
                                                          const std::string& storyName) const {
    return IsChapterCompleted(chapterName, storyName) && !IsRecentlyCompleted(chapterName, storyName);
}

void ChapterProgressAnimationBehaviour::SetColorThreshold(const std::string& colorThresholdLabel, float value) {
    if (Engine::SpriteRenderer* map = mapColor.Get()) map->GetMaterial().SetFloat(colorThresholdLabel, value);
}

float ChapterProgressAnimationBehaviour::ColorThreshold(const std::string& label) const {
    Engine::SpriteRenderer* map = mapColor.Get();
    // Without a map the start value is 0, which has no effect because SetColorThreshold then
    // writes nothing either.
    return map ? map->GetMaterial().GetFloat(label) : 0.0f;
}

void ChapterProgressAnimationBehaviour::UnderstandState() {
    for (const ChapterAnimationData& entry : chapters) {
        MapRoadBehaviour* road = entry.Road.Get();
        if (ShouldAlreadyPlay(entry.ChapterName, entry.StoryName)) {
            // Roads are optional: an entry without one still gets its colour.
            if (road) road->SetOpacity(1);
            SetColorThreshold(entry.ColorShaderThresholdLabel, entry.ColorShaderThresholdValue);
        } else if (ShouldPlayAnim(entry.ChapterName, entry.StoryName)) {
            if (road) {
                // Hidden first, so that a road shown by an earlier pass is drawn in from nothing.
                road->SetOpacity(0);
                road->StartAnimation(entry.RoadAnimationTime, entry.OneTransitionTime);
            }
            StartSequence(
                FillColor(entry.ColorAnimationTime, entry.ColorShaderThresholdLabel, entry.ColorShaderThresholdValue));
        } else if (road) {
            // An unfinished entry changes its road only; the colour threshold keeps the value the
            // material holds.
            road->SetOpacity(0);
        }
    }
}

// The label is taken by value because the coroutine goes on using it after the call that started
// it has returned.
Engine::Sequence ChapterProgressAnimationBehaviour::FillColor(float time, std::string label, float target) {
    const float start = ColorThreshold(label);
    float elapsed = 0;
    // The level is set before time is added, so the first step shows the start value. With a time
    // of 1 and frames of 0.4, the fractions are 0, 0.4 and 0.8; at 1.2 the loop ends. A time of 0
    // gives one step at the start value, then the target a frame later.
    while (elapsed <= time) {
        const float fraction = time > 0 ? elapsed / time : 0.0f;
        SetColorThreshold(label, Engine::Mathf::Lerp(start, target, fraction));
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    // The loop seldom lands on fraction 1, so the exact target is written once it is over; a
    // negative time comes straight to this line.
    SetColorThreshold(label, target);
}

void ChapterProgressAnimationBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<ChapterAnimationData>()
        .Field("ChapterName", &ChapterAnimationData::ChapterName)
        .Field("StoryName", &ChapterAnimationData::StoryName)
        .Field("Road", &ChapterAnimationData::Road)
        .Field("ColorShaderThresholdLabel", &ChapterAnimationData::ColorShaderThresholdLabel)
        .Field("ColorShaderThresholdValue", &ChapterAnimationData::ColorShaderThresholdValue)
        .Field("RoadAnimationTime", &ChapterAnimationData::RoadAnimationTime)
        .Field("OneTransitionTime", &ChapterAnimationData::OneTransitionTime)
        .Field("ColorAnimationTime", &ChapterAnimationData::ColorAnimationTime);
    registry.Register<ChapterProgressAnimationBehaviour>("ChapterProgressAnimationBehaviour")
        .Field("chapters", &ChapterProgressAnimationBehaviour::chapters)
        .Field("mapColor", &ChapterProgressAnimationBehaviour::mapColor)
        .Method("UnderstandState", &ChapterProgressAnimationBehaviour::UnderstandState);
}

}  // namespace Game
