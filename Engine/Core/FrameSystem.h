#pragma once

namespace Engine {

class World;

// The phases of a frame where other layers run their systems. The whole frame, in order:
//   finish a pending scene load; first-frame pass (OnStart, repeated until nothing new is
//   pending); Physics; PointerInput; per-frame pass (OnUpdate); timed sequences; Animators;
//   Tweens; after-update pass (OnLateUpdate); destroy pass; Render.
enum class FramePhase { Physics, PointerInput, Animators, Tweens, Render };

// A per-world system run once per frame in its phase. A system type declares
//     static constexpr FramePhase Phase = FramePhase::Physics;
// (and optionally `static constexpr int Order = n;`, lower first, default 0) and is created by
// World::System<T>() at its first use; it lives as long as the world.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Run(World& world) = 0;
};

}  // namespace Engine
