#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class Material;
struct ShaderProgram;

// How a draw uses the stencil buffer that sprite masks are drawn into.
enum class StencilMode { Off, WriteMask, InsideMask, OutsideMask };

// Everything that must be equal for two draws to share one draw call.
struct DrawState {
    const ShaderProgram* program = nullptr;
    GLuint texture = 0;
    bool repeat = false;
    StencilMode stencil = StencilMode::Off;
    // Its parameters become the program's uniforms; nullptr takes the defaults.
    const Material* material = nullptr;
    // Fragments at or below this opacity are dropped (mask drawing keeps only solid parts).
    float alphaCutoff = -1.0f;
    // Drawing limited to a rectangle of the window, in pixels from the bottom left (x, y, w, h).
    bool scissor = false;
    std::array<int, 4> scissorBox{};

    bool operator==(const DrawState& other) const = default;
};

struct BatchVertex {
    float x, y, z;
    float u, v;
    uint8_t r, g, b, a;
};

// Collects triangles drawn with the same state and sends them in one call, back to front in the
// order given. Column-major 4x4 matrices map world (or screen) positions to clip space.
class SpriteBatch {
public:
    using Matrix = std::array<float, 16>;

    SpriteBatch() = default;
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    void Build();
    // Flushes what was collected under the previous matrix.
    void SetViewProjection(const Matrix& matrix);

    // Corners counter-clockwise from the lower left, with their texture coordinates.
    void Quad(const DrawState& state, const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs, const Color& color);
    void Triangles(const DrawState& state, const std::vector<BatchVertex>& vertices, const std::vector<uint32_t>& indices);
    void Flush();

    // Draw calls since the last ResetStatistics (measurements).
    int DrawCalls() const { return drawCalls; }
    void ResetStatistics() { drawCalls = 0; }

    static BatchVertex Vertex(const Vector3& position, Vector2 uv, const Color& color);

private:
    void Switch(const DrawState& state);
    void ApplyStencil(StencilMode mode);

    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint repeatSampler = 0;
    Matrix viewProjection{};
    DrawState current;
    bool hasState = false;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    int drawCalls = 0;
};

}  // namespace Engine
