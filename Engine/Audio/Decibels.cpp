/*
 * Both directions go through one clamp, so neither returns infinity or NaN.
 */
#include "Engine/Audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Decibels::FromLinear(float gain) {
    // The negated comparison sends NaN down this branch too.
    if (!(gain > 0.0f)) return MinDecibels;
    return Clamp(20.0f * std::log10(gain));
}

float Decibels::ToLinear(float decibels) {
    const float level = Clamp(decibels);
    // The formula would give 0.0001 for -80, so the bottom of the range is made true silence here.
    if (level <= MinDecibels) return 0.0f;
    return std::pow(10.0f, level / 20.0f);
}

float Decibels::Clamp(float decibels) {
    if (std::isnan(decibels)) return MinDecibels;
    return std::clamp(decibels, MinDecibels, MaxDecibels);
}

}  // namespace Engine
