#include "Engine/Backends/SpriteBatch.h"

#include "Engine/Backends/ShaderLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine {
namespace {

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
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<void*>(offsetof(BatchVertex, u)));
    glEnableVertexAttribArray(2);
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

void SpriteBatch::SetViewProjection(const Matrix& matrix) {
    Flush();
    viewProjection = matrix;
    hasState = false;
}

void SpriteBatch::Switch(const DrawState& state) {
    if (hasState && state == current) return;
    Flush();
    current = state;
    hasState = true;
}

void SpriteBatch::Quad(const DrawState& state, const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs,
                       const Color& color) {
    if (!state.program) return;
    Switch(state);
    const auto first = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back(Vertex(corners[i], uvs[i], color));
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + index);
}

void SpriteBatch::Triangles(const DrawState& state, const std::vector<BatchVertex>& more, const std::vector<uint32_t>& moreIndices) {
    if (!state.program || more.empty()) return;
    Switch(state);
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), more.begin(), more.end());
    for (uint32_t index : moreIndices) indices.push_back(first + index);
}

void SpriteBatch::ApplyStencil(StencilMode mode) {
    switch (mode) {
        case StencilMode::Off:
            glDisable(GL_STENCIL_TEST);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            break;
        case StencilMode::WriteMask:
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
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
    if (indices.empty() || !hasState) {
        vertices.clear();
        indices.clear();
        return;
    }
    const ShaderProgram& program = *current.program;
    glUseProgram(program.id);
    if (program.viewProjection >= 0) glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, viewProjection.data());
    ShaderLibrary::ApplyMaterial(program, current.material, current.alphaCutoff);
    ApplyStencil(current.stencil);
    if (current.scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(current.scissorBox[0], current.scissorBox[1], current.scissorBox[2], current.scissorBox[3]);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, current.texture);
    glBindSampler(0, current.repeat ? repeatSampler : 0);

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BatchVertex)), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls;

    vertices.clear();
    indices.clear();
    if (current.stencil != StencilMode::Off) ApplyStencil(StencilMode::Off);
    if (current.scissor) glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
