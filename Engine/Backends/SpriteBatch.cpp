/*
 * Records a frame's quads and triangles as one vertex and index list cut into draws, then sends it
 * to GL. After Build, a frame runs from BeginFrame through SetViewProjection and the Quad and
 * Triangles calls to EndFrame, and Submit draws what was recorded. Shapes in a row with the same
 * DrawState share one draw; a change of state or matrix closes it through Flush. EndFrame tells
 * whether the recording differs from the previous frame's, and the recording stays until the next
 * BeginFrame, so Submit can repeat it.
 */
#include "Engine/Backends/SpriteBatch.h"

#include "Engine/Backends/ShaderLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace Engine {
namespace {

// Rounds to the nearest step: 0.5 becomes 128, and values outside 0..1 end at 0 or 255.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SpriteBatch::~SpriteBatch() {
    // Destroyed before its context (see WindowBackend).
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
    if (repeatSampler) glDeleteSamplers(1, &repeatSampler);
}

void SpriteBatch::Build() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array object remembers the index buffer and the attribute layout set below, so it
    // must be bound first, and Submit need not describe the layout again.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE maps the bytes 0..255 back to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, r)));
    glBindVertexArray(0);

    // Repeating pictures need no mipmaps: the sampler overrides the texture's own filtering.
    glGenSamplers(1, &repeatSampler);
    glSamplerParameteri(repeatSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(repeatSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(repeatSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(repeatSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

BatchVertex SpriteBatch::Vertex(const Vector3& position, Vector2 uv, const Color& color) {
    return {position.x, position.y, position.z, uv.x, uv.y, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void SpriteBatch::Frame::Clear() {
    vertices.clear();
    indices.clear();
    draws.clear();
}

bool SpriteBatch::Frame::operator==(const Frame& other) const {
    // Vertices and indices are plain data without padding: compared byte for byte (an empty
    // vector may have no storage at all, which memcmp must not be given).
    const auto sameBytes = [](const auto& a, const auto& b) {
        // The sizes already match when this runs, since the comparison below tests them first;
        // otherwise memcmp could read past the end of b.
        return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a.front())) == 0;
    };
    return vertices.size() == other.vertices.size() && indices.size() == other.indices.size() && draws == other.draws &&
           sameBytes(vertices, other.vertices) && sameBytes(indices, other.indices);
}

void SpriteBatch::BeginFrame() {
    // The buffers swap rather than copy, so that a steady frame allocates nothing.
    std::swap(recording, previous);
    recording.Clear();
    hasState = false;
    openDrawFirstIndex = 0;
}

void SpriteBatch::SetViewProjection(const Matrix& matrix) {
    // Shapes recorded so far belong to the old matrix, so their draw is closed before the matrix
    // is replaced.
    Flush();
    viewProjection = matrix;
    hasState = false;
}

void SpriteBatch::Switch(const DrawState& state) {
    if (hasState && state == current) return;
    // Flush records the open draw under current, so it must run before current changes.
    Flush();
    current = state;
    hasState = true;
}

// Uses a column-major matrix and compares with w instead of dividing by it. With w = 1, points at
// x = 1.5 and 2 all lie beyond the right edge and are rejected, while points at x = -3 and 3 span
// the screen and are kept. A shape near a corner may be kept though unseen.
bool SpriteBatch::OnScreen(const Vector3* points, size_t count) const {
    const Matrix& m = viewProjection;
    // Outside when every point lies beyond the same edge of the clip square.
    bool left = true, right = true, below = true, above = true;
    for (size_t i = 0; i < count; ++i) {
        const Vector3& p = points[i];
        const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
        const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        left = left && x < -w;
        right = right && x > w;
        below = below && y < -w;
        above = above && y > w;
    }
    return !(left || right || below || above);
}

void SpriteBatch::Quad(const DrawState& state, const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs,
                       const Color& color) {
    // Submit dereferences the program of every draw, so a state without one must not be recorded.
    if (!state.program) return;
    // Mask shapes write the stencil whatever their colour.
    if (color.a <= 0 && state.stencil != StencilMode::WriteMask) return;
    // Off the screen it changes no pixel (what a scene keeps waiting out of sight may move on).
    if (!OnScreen(corners.data(), corners.size())) return;
    Switch(state);
    const auto first = static_cast<uint32_t>(recording.vertices.size());
    for (int i = 0; i < 4; ++i) recording.vertices.push_back(Vertex(corners[i], uvs[i], color));
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must go round the
    // quad in order. With four vertices already recorded, the indices are 4, 5, 6, 4, 6, 7.
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) recording.indices.push_back(first + index);
}

void SpriteBatch::Triangles(const DrawState& state, const std::vector<BatchVertex>& more, const std::vector<uint32_t>& moreIndices) {
    if (!state.program || more.empty()) return;
    // Judged by the bounding box, which holds every point: a line crossing the screen with no
    // point on it is still drawn.
    float minX = more[0].x, maxX = more[0].x, minY = more[0].y, maxY = more[0].y;
    for (const BatchVertex& vertex : more) {
        minX = std::min(minX, vertex.x);
        maxX = std::max(maxX, vertex.x);
        minY = std::min(minY, vertex.y);
        maxY = std::max(maxY, vertex.y);
    }
    const std::array<Vector3, 4> box{Vector3{minX, minY, more[0].z}, Vector3{maxX, minY, more[0].z},
                                     Vector3{maxX, maxY, more[0].z}, Vector3{minX, maxY, more[0].z}};
    if (!OnScreen(box.data(), box.size())) return;
    Switch(state);
    const auto first = static_cast<uint32_t>(recording.vertices.size());
    recording.vertices.insert(recording.vertices.end(), more.begin(), more.end());
    // The caller counts indices from its own first vertex; first shifts them to their place in the
    // frame's list.
    for (uint32_t index : moreIndices) recording.indices.push_back(first + index);
}

void SpriteBatch::ApplyStencil(StencilMode mode) {
    switch (mode) {
        case StencilMode::Off:
            glDisable(GL_STENCIL_TEST);
            // WriteMask turns colour writing off, so leaving it must turn it on again.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            break;
        case StencilMode::WriteMask:
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            // Surviving fragments set the stencil to 1. Those discarded by the shader's alpha
            // cut-off write nothing, so the mask takes the shape of the picture's solid part.
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            break;
        case StencilMode::InsideMask:
        case StencilMode::OutsideMask:
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(mode == StencilMode::InsideMask ? GL_EQUAL : GL_NOTEQUAL, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            break;
    }
}

void SpriteBatch::Flush() {
    const auto end = static_cast<uint32_t>(recording.indices.size());
    if (hasState && end > openDrawFirstIndex) {
        // The material's values are copied here, when the draw closes, so Submit does not read the
        // material again.
        Draw draw{current, ShaderLibrary::ResolveUniforms(current.material, current.alphaCutoff), viewProjection,
                  openDrawFirstIndex, end - openDrawFirstIndex};
        if (draw.uniforms.Invisible() && current.stencil != StencilMode::WriteMask) {
            // Dropping the indices is enough: their vertices stay in the list, but nothing refers
            // to them.
            recording.indices.resize(openDrawFirstIndex);
        } else {
            recording.draws.push_back(draw);
        }
    }
    openDrawFirstIndex = static_cast<uint32_t>(recording.indices.size());
}

bool SpriteBatch::EndFrame() {
    Flush();
    hasState = false;
    return !(recording == previous);
}

void SpriteBatch::Submit() {
    // Reset before the early return, so that an empty frame counts no draws.
    drawCalls = 0;
    const Frame& frame = recording;
    if (frame.draws.empty()) return;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(BatchVertex)), frame.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.indices.size() * sizeof(uint32_t)), frame.indices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const Draw& draw : frame.draws) {
        const ShaderProgram& program = *draw.state.program;
        glUseProgram(program.id);
        if (program.viewProjection >= 0) glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, draw.viewProjection.data());
        ShaderLibrary::Apply(program, draw.uniforms);
        ApplyStencil(draw.state.stencil);
        if (draw.state.scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(draw.state.scissorBox[0], draw.state.scissorBox[1], draw.state.scissorBox[2], draw.state.scissorBox[3]);
        }
        glBindTexture(GL_TEXTURE_2D, draw.state.texture);
        // Sampler 0 hands filtering and wrapping back to the texture's own settings.
        glBindSampler(0, draw.state.repeat ? repeatSampler : 0);
        // The offset is in bytes: a draw starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(draw.firstIndex) * sizeof(uint32_t)));
        ++drawCalls;
        // Put back after each draw, because a colour mask or scissor box left on would also limit
        // later clears.
        if (draw.state.stencil != StencilMode::Off) ApplyStencil(StencilMode::Off);
        if (draw.state.scissor) glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(0);
}

}  // namespace Engine
