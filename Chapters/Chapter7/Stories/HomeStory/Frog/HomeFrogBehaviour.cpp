/*
 * Makes the frog jump to a lily pad: Jump turns it towards the pad and starts the JumpTo sequence,
 * which moves and scales it frame by frame. The state is JUMPING until the landing, when it
 * returns to IDLE and Jumped is raised.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeLilyPadBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"

#include <algorithm>
#include <cmath>

namespace Game {

// Slow at both ends: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
float EaseInOutQuad(float x) {
    return x < 0.5f ? 2 * x * x : 1 - (2 - 2 * x) * (2 - 2 * x) / 2;
}

namespace {
// On the plane of the field.
Engine::Vector3 Flat(const Engine::Vector3& v) { return {v.x, v.y, 0}; }
// A time of 0 counts as finished, which avoids dividing by it.
float Fraction(float elapsed, float time) { return time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f; }
}  // namespace

void HomeFrogBehaviour::Jump(HomeLilyPadBehaviour& pad) {
    const auto target = Flat(pad.GetTransform().Position());
    const auto from = GetTransform().Position();
    // Radians to degrees: a pad to the right gives 0, one straight above gives 90.
    const float angle = std::atan2(target.y - from.y, target.x - from.x) * 57.29578f;
    GetTransform().SetEulerAngles({0, 0, angle});
    StartSequence(JumpTo(target));
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Move");
}

// The target is taken by value because the sequence outlives the call to Jump, whose local it
// comes from.
Engine::Sequence HomeFrogBehaviour::JumpTo(Engine::Vector3 target) {
    currentState = FrogState::JUMPING;
    auto& transform = GetTransform();
    const auto start = Flat(transform.Position());
    // The frog returns to this scale on landing, so a jump has to begin at its resting size.
    const auto startScale = transform.LocalScale();
    // Half the time to grow, half to shrink: a jump of 1 second is at targetScale after 0.5.
    const float scaleTime = jumpTime / 2;
    for (float elapsed = 0; elapsed <= jumpTime; elapsed += Engine::Clock::DeltaTime()) {
        transform.SetPosition(start + (target - start) * EaseInOutQuad(Fraction(elapsed, jumpTime)));
        transform.SetLocalScale(elapsed <= scaleTime
                                    ? Engine::Vector3::Lerp(startScale, targetScale, EaseInOutQuad(Fraction(elapsed, scaleTime)))
                                    : Engine::Vector3::Lerp(targetScale, startScale,
                                                            EaseInOutQuad(Fraction(elapsed - scaleTime, scaleTime))));
        co_await Engine::NextFrame();
    }
    transform.SetPosition(target);
    transform.SetEulerAngles({0, 0, 0});
    transform.SetLocalScale(startScale);
    // Set before the event, so that handlers already see an idle frog.
    currentState = FrogState::IDLE;
    Jumped.Raise(this, Engine::EventArgs{});
}

void HomeFrogBehaviour::PlayJumpSound() { PlayIfSet(jumpSound.Get()); }

void HomeFrogBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeFrogBehaviour, BufferedMonoBehaviour>("HomeFrogBehaviour")
        .Field("jumpTime", &HomeFrogBehaviour::jumpTime)
        .Field("targetScale", &HomeFrogBehaviour::targetScale)
        .Field("jumpSound", &HomeFrogBehaviour::jumpSound)
        .Method("PlayJumpSound", &HomeFrogBehaviour::PlayJumpSound);
}

}  // namespace Game
