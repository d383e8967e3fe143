/*
 * Defines the integer cell coordinate along with what lets it serve as a scene-file field and as a
 * key in ordered and hashed containers.
 */
#pragma once

#include "Engine/Core/FieldValues.h"

#include <cstddef>
#include <functional>

namespace Engine {

// An integer cell of a tile map (x, y and a layer z).
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}

    constexpr Vector3Int operator+(const Vector3Int& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(const Vector3Int& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    constexpr bool operator==(const Vector3Int& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const Vector3Int& o) const { return !(*this == o); }
    // Compares x, then y, then z, a strict order that agrees with operator==, as ordered
    // containers require.
    constexpr bool operator<(const Vector3Int& o) const {
        if (x != o.x) return x < o.x;
        if (y != o.y) return y < o.y;
        return z < o.z;
    }
};

// Scene files write a cell as [x, y] or [x, y, z].
template <>
struct ValueTraits<Vector3Int> {
    static constexpr const char* kind = "Vector3Int";
    static bool Read(Vector3Int& value, const Json& json, FieldReadContext& context);
    // Empty because a cell holds only integers and no references to remap.
    static void Remap(Vector3Int&, const RemapTable&) {}
};

}  // namespace Engine

// Mixes the same three fields that equality compares, so equal cells hash alike. The multiplier
// makes order matter: where an int hashes to itself, (1, 2, 0) gives 1023 and (2, 1, 0) gives
// 1953.
template <>
struct std::hash<Engine::Vector3Int> {
    size_t operator()(const Engine::Vector3Int& v) const noexcept {
        size_t h = std::hash<int>{}(v.x);
        h = h * 31 + std::hash<int>{}(v.y);
        return h * 31 + std::hash<int>{}(v.z);
    }
};
