/*
 * Shows a symbol sprite on an urn, either at once or through a scale animation spread over frames.
 * `State` is the gate: a public call is accepted only in IDLE, the animated ones switch to
 * CHANGING before their sequence starts, and the sequence returns to IDLE as its last step. A
 * request made in between is dropped, not queued.
 */
#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/SymbolBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/TempleEasing.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Game {

namespace {
const Engine::Vector3 FullScale{1, 1, 1};
}  // namespace

void SymbolBehaviour::OnCreate() { spriteRenderer = GetComponent<Engine::SpriteRenderer>(); }

void SymbolBehaviour::Show(std::shared_ptr<Engine::Sprite> sprite) {
    if (spriteRenderer) spriteRenderer->SetSprite(std::move(sprite));
}

void SymbolBehaviour::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (State != SymbolState::IDLE) return;
    // A removal leaves the scale at zero, so without this reset the new sprite would be invisible.
    GetTransform().SetLocalScale(FullScale);
    isDisplayingSymbol = true;
    Show(std::move(sprite));
}

void SymbolBehaviour::TransitionSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (State != SymbolState::IDLE) return;
    // Set before the sequence starts, so a second request is turned away from this point on.
    State = SymbolState::CHANGING;
    // Each half of the change gets half the time: a transitionTime of 1 gives 0.5 s to shrink and
    // 0.5 s to grow.
    StartSequence(ChangeSymbol(std::move(sprite), transitionTime * 0.5f, transitionTime * 0.5f));
}

void SymbolBehaviour::RemoveSprite() {
    if (State != SymbolState::IDLE) return;
    State = SymbolState::CHANGING;
    StartSequence(RemoveSymbol(transitionTime * 0.5f));
}

Engine::Sequence SymbolBehaviour::Shrink(float duration) {
    auto& transform = GetTransform();
    const Engine::Vector3 start = transform.LocalScale();
    float elapsed = 0;
    while (elapsed <= duration) {
        transform.SetLocalScale(Engine::Vector3::Lerp(start, {}, SmoothFraction(elapsed, duration)));
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    // The loop seldom ends exactly on the duration. With 0.5 s and frames of 0.2 s it draws at 0,
    // 0.2 and 0.4, then leaves at 0.6, so the zero scale has to be set here.
    transform.SetLocalScale({});
}

Engine::Sequence SymbolBehaviour::ChangeSymbol(std::shared_ptr<Engine::Sprite> targetSprite, float fadeOutDuration,
                                               float fadeInDuration) {
    if (isDisplayingSymbol) co_await Shrink(fadeOutDuration);
    // After a shrink the scale is zero, so the sprite is swapped while nothing can be seen.
    Show(std::move(targetSprite));
    auto& transform = GetTransform();
    // Read after the shrink, so growth starts from zero then; if the shrink was skipped it starts
    // from the present scale.
    const Engine::Vector3 start = transform.LocalScale();
    float elapsed = 0;
    while (elapsed <= fadeInDuration) {
        transform.SetLocalScale(Engine::Vector3::Lerp(start, FullScale, SmoothFraction(elapsed, fadeInDuration)));
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    isDisplayingSymbol = true;
    State = SymbolState::IDLE;
}

Engine::Sequence SymbolBehaviour::RemoveSymbol(float fadeOutDuration) {
    co_await Shrink(fadeOutDuration);
    // The sprite is cleared only after the shrink, or the symbol would vanish before the animation
    // was seen.
    Show(nullptr);
    State = SymbolState::IDLE;
}

void SymbolBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<SymbolState>({{"CHANGING", SymbolState::CHANGING}, {"IDLE", SymbolState::IDLE}});
    registry.Register<SymbolBehaviour>("SymbolBehaviour").Field("transitionTime", &SymbolBehaviour::transitionTime);
}

}  // namespace Game
