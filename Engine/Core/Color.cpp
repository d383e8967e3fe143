/*
 * Blends, parses and compares colours one channel at a time.
 */
#include "Engine/Core/Color.h"

#include "Engine/Core/Mathf.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace Engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha keeps this 1 when only three pairs of digits follow.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int value = 0;
        for (char c : hex.substr(i * 2, 2)) {
            int digit;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return std::nullopt;
            }
            // For "80" this gives 8, then 8 * 16 + 0 = 128, stored as about 0.502.
            value = value * 16 + digit;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

bool Color::operator==(const Color& o) const {
    // One hex step is 1/255, about 0.0039, so neighbouring hex colours still differ. Equality
    // within a tolerance does not chain: a == b and b == c can hold while a != c.
    constexpr float tolerance = 1e-5f;
    return std::fabs(r - o.r) < tolerance && std::fabs(g - o.g) < tolerance && std::fabs(b - o.b) < tolerance &&
           std::fabs(a - o.a) < tolerance;
}

}  // namespace Engine
