/*
 * Holds a colour as four floats and does plain arithmetic on them. The operators treat alpha like
 * the other channels and return new values without clamping, so sums can pass 1 and differences
 * can drop below 0. Only the blend limits its fraction.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// RGBA colour, each channel a float (normally 0..1).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // Opaque by default, so a default colour equals Black() and not Clear().
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Fraction clamped to 0..1.
    static Color Lerp(const Color& a, const Color& b, float t);
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nothing when malformed.
    static std::optional<Color> FromHex(std::string_view hex);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too: White() * 0.5f is half transparent. Follow with WithAlpha to dim a colour
    // but keep its opacity.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Subtracting one opaque colour from another leaves alpha at 0.
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Equal within 0.00001 per channel.
    bool operator==(const Color& o) const;
    bool operator!=(const Color& o) const { return !(*this == o); }
};

}  // namespace Engine
