#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Named easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1; back and elastic
// overshoot in between).
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The easing of a tween that names none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

class Easing {
public:
    // The eased value of t, with t clamped to 0..1.
    static float Evaluate(Ease ease, float t);
    // The name used in scene files ("Linear", "OutQuad", "InOutBounce", ...).
    static std::string_view Name(Ease ease);
    // Parses a name, ignoring case; nothing for an unknown name.
    static std::optional<Ease> FromName(std::string_view name);
    // Registers the names for scene-file fields of type Ease.
    static void RegisterNames();
};

}  // namespace Engine
