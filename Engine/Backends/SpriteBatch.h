#pragma once

#include "Engine/Backends/ShaderLibrary.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class Material;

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

// Records a frame of triangles, grouped into draws of one state, back to front in the order
// given, and sends it to GL in one upload when asked. The recorded frame is kept, so that the next
// one can be compared with it (a still scene needs no new frame) and so that it can be drawn again.
// Column-major 4x4 matrices map world (or screen) positions to clip space.
class SpriteBatch {
public:
    using Matrix = std::array<float, 16>;

    SpriteBatch() = default;
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    void Build();

    // Starts recording a new frame (the last one is kept for the comparison).
    void BeginFrame();
    // Closes the draw collected under the previous matrix.
    void SetViewProjection(const Matrix& matrix);

    // Whether any of the points' hull may show through the current matrix (false only when all
    // of them lie beyond one edge of the screen).
    bool OnScreen(const Vector3* points, size_t count) const;

    // Corners counter-clockwise from the lower left, with their texture coordinates. Fully
    // transparent quads and those off the screen are left out (they would change no pixel).
    void Quad(const DrawState& state, const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs, const Color& color);
    void Triangles(const DrawState& state, const std::vector<BatchVertex>& vertices, const std::vector<uint32_t>& indices);
    // Closes the draw being collected.
    void Flush();
    // Ends the frame's recording: true when it differs from the frame recorded before it.
    bool EndFrame();

    // Sends the last recorded frame to GL (into the bound framebuffer, over what is there).
    void Submit();

    // Draw calls of the last Submit (measurements).
    int DrawCalls() const { return drawCalls; }

    static BatchVertex Vertex(const Vector3& position, Vector2 uv, const Color& color);

private:
    struct Draw {
        DrawState state;
        ShaderLibrary::Uniforms uniforms;
        Matrix viewProjection{};
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;

        bool operator==(const Draw& other) const = default;
    };
    struct Frame {
        std::vector<BatchVertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<Draw> draws;

        void Clear();
        bool operator==(const Frame& other) const;
    };

    void Switch(const DrawState& state);
    void ApplyStencil(StencilMode mode);

    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint repeatSampler = 0;
    Matrix viewProjection{};
    DrawState current;
    bool hasState = false;
    uint32_t openDrawFirstIndex = 0;
    Frame recording;
    Frame previous;
    int drawCalls = 0;
};

}  // namespace Engine
