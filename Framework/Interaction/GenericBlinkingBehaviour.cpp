/*
 * Swaps two eye sprites in an endless sequence that OnStart starts once. Each round shows the
 * closed eyes for a fixed time, then the open ones for a fresh random time from WaitTime.
 */
#include "Framework/Interaction/GenericBlinkingBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Random.h"
#include "Engine/Render/SpriteRenderer.h"

#include <cmath>

namespace Game {
namespace {

// Steps of the uniform draw; r = (k + 1) / steps with k in [0, steps) lies in (0, 1].
constexpr int RandomSteps = 1 << 24;

}  // namespace

float GenericBlinkingBehaviour::WaitTime() const {
    // Adding 1 keeps r above 0, where the logarithm has no finite value. The smallest r, 1 / 2^24,
    // has a logarithm of about -16.6, so the longest wait is the minimum plus 16.6 times the
    // average.
    const double r = (Engine::Random::Range(0, RandomSteps) + 1.0) / RandomSteps;
    // With minimum 2, average 3 and r = 0.5 this is 2 + 3 x 0.693, about 4.08 seconds; r = 1 gives
    // just the minimum.
    return minimumWaitTime - averageWaitTime * static_cast<float>(std::log(r));
}

void GenericBlinkingBehaviour::OnStart() { StartSequence(Blink()); }

Engine::Sequence GenericBlinkingBehaviour::Blink() {
    // Waits before the first change, so the sprites keep their initial state until the first
    // blink.
    co_await Engine::WaitForSeconds(WaitTime());
    while (true) {
        ShowEyes(false);
        co_await Engine::WaitForSeconds(blinkTime);
        ShowEyes(true);
        co_await Engine::WaitForSeconds(WaitTime());
    }
}

void GenericBlinkingBehaviour::ShowEyes(bool open) {
    if (auto* renderer = openEyes.Get()) renderer->SetEnabled(open);
    if (auto* renderer = closedEyes.Get()) renderer->SetEnabled(!open);
}

void GenericBlinkingBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<GenericBlinkingBehaviour>("GenericBlinkingBehaviour")
        .Field("openEyes", &GenericBlinkingBehaviour::openEyes)
        .Field("closedEyes", &GenericBlinkingBehaviour::closedEyes)
        .Field("blinkTime", &GenericBlinkingBehaviour::blinkTime)
        .Field("averageWaitTime", &GenericBlinkingBehaviour::averageWaitTime)
        .Field("minimumWaitTime", &GenericBlinkingBehaviour::minimumWaitTime);
}

}  // namespace Game
