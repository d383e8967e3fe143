#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// Engine time (advanced by the frame loop) and the UTC wall clock; both settable in tests.
class Clock {
public:
    // Seconds of game time since start, and the duration of the current frame.
    static double Time();
    static float DeltaTime();
    static void SetFrame(double time, float deltaTime);

    // Seconds since 1970-01-01 UTC.
    static int64_t UtcNowSeconds();
    static void SetUtcNowOverride(std::optional<int64_t> seconds);

    static void Reset();
};

}  // namespace Engine
