/*
 * Keeps one process-wide frame time and an optional fixed UTC time; the getters return what was
 * last stored, or the system clock when no UTC time is fixed, with no locking between threads.
 */
#include "Engine/Platform/Clock.h"

#include <atomic>
#include <chrono>

namespace Engine {
namespace {

struct ClockState {
    double time = 0;
    float deltaTime = 0;
    std::optional<int64_t> utcOverride;
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

double Clock::Time() { return State().time; }
float Clock::DeltaTime() { return State().deltaTime; }

void Clock::SetFrame(double time, float deltaTime) {
    State().time = time;
    State().deltaTime = deltaTime;
}

int64_t Clock::UtcNowSeconds() {
    if (State().utcOverride) return *State().utcOverride;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetUtcNowOverride(std::optional<int64_t> seconds) { State().utcOverride = seconds; }

// Drops the UTC override too, so UtcNowSeconds follows the system clock again.
void Clock::Reset() { State() = ClockState{}; }

}  // namespace Engine
