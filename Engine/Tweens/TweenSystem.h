#pragma once

#include "Engine/Core/FrameSystem.h"
#include "Engine/Tweens/Tween.h"

#include <memory>
#include <vector>

namespace Engine {

class Object;

// The world's running tweens, stepped in the Tweens phase of every frame by the frame time, in
// creation order (so of several tweens on one property the newest writes last). A tween whose
// target or owner is destroyed ends without further callbacks. Tweens made during a step take
// their first step in the next frame.
class TweenSystem : public FrameSystem {
public:
    static constexpr FramePhase Phase = FramePhase::Tweens;

    // Takes a new tween: with a duration of 0 or less it applies its end value and completes at
    // once (empty handle); otherwise it runs from the next Tweens phase on.
    TweenHandle Start(Tween tween);

    // Ends every running tween made for the target, without completion callbacks; the count.
    int Kill(const Object& target);
    bool IsTweening(const Object& target) const;
    size_t RunningCount() const;

    void Run(World& world) override;

private:
    std::vector<std::shared_ptr<Tween>> tweens;
};

}  // namespace Engine
