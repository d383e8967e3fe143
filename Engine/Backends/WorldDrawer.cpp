/*
 * Turns one frame of the world into quads and triangles for the sprite batch. Draw fixes the
 * camera matrix and the pixel scale, writes the masks, then walks the renderers back to front,
 * letting world canvases in between them, and flushes at the end. Each renderer kind has its own
 * method, which computes world-space corners, picks a texture and a draw state, and hands both to
 * the batch. The pixel scale decides how large a picture is asked for, so it has to be set before
 * any mask or renderer is drawn.
 */
#include "Engine/Backends/WorldDrawer.h"

#include "Engine/Backends/CanvasDrawer.h"
#include "Engine/Backends/ShaderLibrary.h"
#include "Engine/Backends/TextureCache.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/UI/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// A local-to-world map for points of one transform, taken once per renderer.
struct Placement {
    // Declared ahead of the axes because members are initialised in declaration order and each
    // axis subtracts it.
    Vector3 origin;
    Vector3 axisX;
    Vector3 axisY;
    Vector3 axisZ;

    // Subtracting the origin from three transformed unit points leaves axes that carry both
    // rotation and scale, so any further point costs only multiplications and additions.
    explicit Placement(const Transform& transform)
        : origin(transform.TransformPoint({0, 0, 0})),
          axisX(transform.TransformPoint({1, 0, 0}) - origin),
          axisY(transform.TransformPoint({0, 1, 0}) - origin),
          axisZ(transform.TransformPoint({0, 0, 1}) - origin) {}

    Vector3 operator()(float x, float y, float z = 0) const { return origin + axisX * x + axisY * y + axisZ * z; }

    // The screen pixels a rectangle of this placement covers.
    Vector2 Pixels(const Rect& rect, float pixelsPerUnit) const {
        // The axis lengths are the scale, whatever the rotation. An axis of length 2, a rectangle
        // 3 wide and 100 pixels per unit give 600 pixels.
        return {axisX.Magnitude() * std::fabs(rect.width) * pixelsPerUnit, axisY.Magnitude() * std::fabs(rect.height) * pixelsPerUnit};
    }

    std::array<Vector3, 4> Quad(const Rect& rect, float z = 0) const {
        // Corners run bottom left, bottom right, top right, top left. PictureUvs uses the same
        // order, and the two must stay matched or pictures come out twisted.
        return {(*this)(rect.XMin(), rect.YMin(), z), (*this)(rect.XMax(), rect.YMin(), z), (*this)(rect.XMax(), rect.YMax(), z),
                (*this)(rect.XMin(), rect.YMax(), z)};
    }
};

// Pictures are stored top row first, so v = 1 is the bottom edge.
std::array<Vector2, 4> PictureUvs(bool flipX, bool flipY) {
    const float left = flipX ? 1.0f : 0.0f;
    const float right = 1.0f - left;
    // Unflipped, bottom is 1 and top 0; flipY swaps them, so only the texture coordinates change
    // and the corners stay put.
    const float bottom = flipY ? 0.0f : 1.0f;
    const float top = 1.0f - bottom;
    return {Vector2{left, bottom}, Vector2{right, bottom}, Vector2{right, top}, Vector2{left, top}};
}

StencilMode StencilFor(SpriteMaskInteraction interaction) {
    switch (interaction) {
        case SpriteMaskInteraction::VisibleInsideMask: return StencilMode::InsideMask;
        case SpriteMaskInteraction::VisibleOutsideMask: return StencilMode::OutsideMask;
        case SpriteMaskInteraction::None: break;
    }
    return StencilMode::Off;
}

// The sorting layer and order a renderer is placed by among the others (its group's, in a group).
std::pair<int, int> OuterSorting(const Renderer& renderer) {
    // Members of one group give the same pair, so stepping from one to the next lets no further
    // canvas in between.
    if (const SortingGroup* group = SortingGroup::Enclosing(renderer.GetGameObject())) {
        return {group->SortingLayerValue(), group->SortingOrder()};
    }
    return {renderer.SortingLayerValue(), renderer.SortingOrder()};
}

Vector2 Planar(const Vector3& v) { return {v.x, v.y}; }

Vector2 Perpendicular(Vector2 direction) {
    const float length = std::hypot(direction.x, direction.y);
    // A segment without length in the plane has no direction. The zero vector avoids a division by
    // zero and tells DrawLine to use the neighbouring segment.
    if (length < 1e-6f) return {0, 0};
    // A quarter turn to the left at unit length: (3, 4) becomes (-0.8, 0.6).
    return {-direction.y / length, direction.x / length};
}

}  // namespace

SpriteBatch::Matrix WorldDrawer::CameraMatrix(const Camera& camera, int width, int height) {
    const Transform& transform = camera.GetTransform();
    // The view is the inverse of the camera's placement: world axes and camera position are turned
    // into camera space, and the turned position is subtracted as the translation in the matrix's
    // last four values.
    const Quaternion toCamera = Quaternion::Inverse(transform.Rotation());
    const Vector3 ex = toCamera * Vector3{1, 0, 0};
    const Vector3 ey = toCamera * Vector3{0, 1, 0};
    const Vector3 ez = toCamera * Vector3{0, 0, 1};
    const Vector3 eye = toCamera * transform.Position();
    // A size of zero would divide by zero below, so it counts as 1.
    const float halfHeight = camera.orthographicSize != 0 ? camera.orthographicSize : 1.0f;
    const float aspect = width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // With size 5 on 1280 x 720, sy is 0.2 and sx 0.1125, so a point 5 units above the camera
    // lands on the top edge at 1.
    const float sx = 1.0f / (halfHeight * aspect);
    const float sy = 1.0f / halfHeight;
    // Painter's order decides what is in front, so every depth maps to the middle of the clip range.
    return {ex.x * sx, ex.y * sy, 0, 0,  ey.x * sx, ey.y * sy, 0, 0,
            ez.x * sx, ez.y * sy, 0, 0,  -eye.x * sx, -eye.y * sy, 0, 1};
}

SpriteBatch::Matrix WorldDrawer::ScreenMatrix(int width, int height) {
    // At 1280 wide, x = 640 maps to 640 * 2 / 1280 - 1 = 0, the middle. The minimum of 1 keeps an
    // empty window from dividing by zero.
    const float sx = 2.0f / static_cast<float>(std::max(width, 1));
    const float sy = 2.0f / static_cast<float>(std::max(height, 1));
    return {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 0, 0, -1, -1, 0, 1};
}

DrawState WorldDrawer::StateFor(const Material* material, std::string_view defaultShader, unsigned texture) {
    DrawState state;
    state.program = &shaders.Resolve(material, defaultShader);
    state.texture = texture;
    // Lines pass u values well above 1, which the tiled shader needs wrapped rather than clamped.
    state.repeat = state.program->name == ShaderLibrary::TiledShader;
    state.material = material;
    return state;
}

float WorldDrawer::ScreenPixelsPerUnit(const Camera& camera, int height) {
    const float halfHeight = std::fabs(camera.orthographicSize);
    // The size is half the visible height: 5 on a screen 720 pixels high gives 72 pixels per unit.
    return halfHeight > 0 ? static_cast<float>(height) / (2.0f * halfHeight) : 1.0f;
}

void WorldDrawer::PrepareScene(const World& world, int height) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Computed here rather than read from screenPixelsPerUnit, which Draw sets and which may still
    // hold an earlier frame's value.
    const float pixelsPerUnit = ScreenPixelsPerUnit(*camera, height);
    for (const SpriteRenderer* renderer : world.FindObjectsOfType<SpriteRenderer>(true)) {
        if (const auto& sprite = renderer->GetSprite()) {
            // The same size formula as in DrawSprite, so the picture prepared fits the later
            // request as long as transform, camera size and screen height stay the same.
            textures.Prepare(*sprite, Placement(renderer->GetTransform()).Pixels(renderer->LocalRect(), pixelsPerUnit));
        }
    }
}

void WorldDrawer::Draw(const World& world, int width, int height, const std::vector<const UiCanvasDraw*>& worldCanvases,
                       CanvasDrawer& canvases) {
    Camera* camera = Camera::Main();
    if (!camera) {
        // Logged once per stretch without a camera; finding one again resets the flag, so a later
        // loss is reported anew.
        if (!reportedNoCamera) {
            Log::Info("The scene has no main camera (an enabled Camera tagged \"MainCamera\"); only its canvases are drawn.");
        }
        reportedNoCamera = true;
        return;
    }
    reportedNoCamera = false;
    const SpriteBatch::Matrix viewProjection = CameraMatrix(*camera, width, height);
    batch.SetViewProjection(viewProjection);
    const float pixelsPerUnit = ScreenPixelsPerUnit(*camera, height);
    // Must precede DrawMasks, which already sizes its textures by it.
    screenPixelsPerUnit = pixelsPerUnit;
    // Masks go in before the sprites, whose stencil test depends on what the masks have written.
    DrawMasks(world);

    // This index only moves forward, so worldCanvases must arrive sorted by layer and order; a
    // canvas out of place would hold back those behind it.
    size_t nextCanvas = 0;
    const auto drawCanvasesBefore = [&](std::pair<int, int> sorting, bool all) {
        while (nextCanvas < worldCanvases.size()) {
            const UiCanvasDraw& canvas = *worldCanvases[nextCanvas];
            // Pairs compare by layer first, then order. A canvas at (0, 5) waits while renderers
            // at (0, 5) are drawn and goes in before the first one at (0, 6).
            if (!all && std::make_pair(canvas.sortingLayerValue, canvas.sortingOrder) >= sorting) break;
            canvases.DrawWorldCanvas(canvas, viewProjection, width, height, pixelsPerUnit);
            ++nextCanvas;
        }
    };

    // The camera's own right and up directions, used to turn particles towards the screen.
    const Quaternion cameraRotation = camera->GetTransform().Rotation();
    const Vector3 right = cameraRotation * Vector3{1, 0, 0};
    const Vector3 up = cameraRotation * Vector3{0, 1, 0};
    for (Renderer* renderer : DrawOrder::BackToFront(world)) {
        drawCanvasesBefore(OuterSorting(*renderer), false);
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer)) {
            DrawSprite(*sprite);
        } else if (auto* line = dynamic_cast<LineRenderer*>(renderer)) {
            DrawLine(*line);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(renderer)) {
            DrawParticles(*particles, right, up);
        } else if (auto* tilemap = dynamic_cast<Tilemap*>(renderer)) {
            DrawTilemap(*tilemap);
        }
    }
    // Canvases sorted level with or above the last renderer are still waiting, as are all of them
    // when there are no renderers. The pair passed is ignored here.
    drawCanvasesBefore({}, true);
    batch.Flush();
}

void WorldDrawer::DrawMasks(const World& world) {
    for (SpriteMask* mask : world.FindObjectsOfType<SpriteMask>()) {
        const auto& sprite = mask->GetSprite();
        if (!mask->Enabled() || mask->IsDestroying() || !sprite) continue;
        const Placement place(mask->GetTransform());
        // A mask left out would show what it hides.
        const GlTexture* texture = textures.ForSprite(*sprite, place.Pixels(sprite->LocalRect(), screenPixelsPerUnit), true);
        DrawState state;
        state.program = &shaders.Get(ShaderLibrary::SpriteShader);
        state.texture = texture->Id();
        state.stencil = StencilMode::WriteMask;
        // Cuts at half opacity, so the mask takes the picture's outline instead of its whole
        // rectangle.
        state.alphaCutoff = 0.5f;
        batch.Quad(state, place.Quad(sprite->LocalRect()), PictureUvs(false, false), Color::White());
    }
}

void WorldDrawer::DrawSprite(const SpriteRenderer& renderer) {
    const auto& sprite = renderer.GetSprite();
    if (!sprite) return;
    const Placement place(renderer.GetTransform());
    const Rect rect = renderer.LocalRect();
    const std::array<Vector3, 4> quad = place.Quad(rect);
    // Nobody waits for a picture out of sight.
    if (!batch.OnScreen(quad.data(), quad.size())) return;
    // Null means there is no picture to show yet, and the sprite is left out of this frame.
    const GlTexture* texture = textures.ForSprite(*sprite, place.Pixels(rect, screenPixelsPerUnit));
    if (!texture) return;
    DrawState state = StateFor(renderer.DrawnMaterial(), ShaderLibrary::SpriteShader, texture->Id());
    // StateFor leaves the stencil at its default, so among the renderers drawn here only sprites
    // are clipped by masks.
    state.stencil = StencilFor(renderer.MaskInteraction());
    batch.Quad(state, quad, PictureUvs(renderer.FlipX(), renderer.FlipY()), renderer.GetColor());
}

void WorldDrawer::DrawLine(const LineRenderer& renderer) {
    const int count = renderer.PositionCount();
    // One point makes no segment, and the code below relies on at least two for distance.back()
    // and for dividing by the point count less one.
    if (count < 2) return;
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) points.push_back(renderer.WorldPosition(i));

    // Running length up to each point: points at x = 0, 3 and 7 give 0, 3 and 7, hence t = 0, 0.43
    // and 1.
    std::vector<float> distance(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i) distance[i] = distance[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    const float total = distance.back();

    const Material* material = renderer.DrawnMaterial();
    // The shader has to be known before the state is built, since it decides between the stripes
    // and the plain white texture.
    const bool tiled = shaders.ResolvedName(material, ShaderLibrary::LineShader) == ShaderLibrary::TiledShader;
    const DrawState state = StateFor(material, ShaderLibrary::LineShader, (tiled ? textures.Stripes() : textures.White()).Id());
    const float averageWidth = std::max(0.001f, 0.5f * (std::fabs(renderer.StartWidth()) + std::fabs(renderer.EndWidth())));

    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < points.size(); ++i) {
        // When all points coincide there is no length to divide by, so t is spread by index: three
        // points get 0, 0.5 and 1.
        const float t = total > 0 ? distance[i] / total : static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const float width = renderer.StartWidth() + (renderer.EndWidth() - renderer.StartWidth()) * t;
        const Color color = Color::Lerp(renderer.StartColor(), renderer.EndColor(), t);
        // Joints take the mean of the two segments' normals, lengthened so the width holds (up to a limit).
        const Vector2 before = i > 0 ? Perpendicular(Planar(points[i] - points[i - 1])) : Vector2{0, 0};
        const Vector2 after = i + 1 < points.size() ? Perpendicular(Planar(points[i + 1] - points[i])) : Vector2{0, 0};
        Vector2 normal = before + after;
        const float length = std::hypot(normal.x, normal.y);
        // The normals cancel when the line doubles straight back, or are both zero beside segments
        // without length; one neighbour's normal then serves alone.
        if (length < 1e-6f) {
            normal = std::hypot(after.x, after.y) > 0 ? after : before;
        } else {
            normal = normal / length;
            const Vector2 reference = std::hypot(after.x, after.y) > 0 ? after : before;
            // At a right-angled bend the cosine is 0.71 and the offset grows 1.41 times. The floor
            // of 0.5 caps the growth at 2, so turns sharper than 120 degrees get no long spikes.
            const float cosine = std::max(0.5f, Vector2::Dot(normal, reference));
            normal = normal / cosine;
        }
        const Vector3 offset{normal.x * width * 0.5f, normal.y * width * 0.5f, 0};
        const float u = distance[i] / averageWidth;
        vertices.push_back(SpriteBatch::Vertex(points[i] - offset, {u, 1}, color));
        vertices.push_back(SpriteBatch::Vertex(points[i] + offset, {u, 0}, color));
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, one on each side. A segment joins its pair to
            // the previous one with two triangles, and sharing the pairs leaves no gaps at joints.
            const auto base = static_cast<uint32_t>(2 * (i - 1));
            for (uint32_t index : {0u, 2u, 3u, 0u, 3u, 1u}) indices.push_back(base + index);
        }
    }
    batch.Triangles(state, vertices, indices);
}

void WorldDrawer::DrawParticles(const ParticleSystem& renderer, const Vector3& right, const Vector3& up) {
    if (renderer.ParticleCount() == 0) return;
    const DrawState state = StateFor(renderer.DrawnMaterial(), ShaderLibrary::ParticleShader, textures.White().Id());
    const std::array<Vector2, 4> uvs{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    for (const Particle& particle : renderer.Particles()) {
        const Vector3 center = renderer.ParticleWorldPosition(particle);
        // Half the size each way along the camera's axes, so the system's own rotation does not
        // tilt the squares.
        const Vector3 dx = right * (particle.size * 0.5f);
        const Vector3 dy = up * (particle.size * 0.5f);
        batch.Quad(state, {center - dx - dy, center + dx - dy, center + dx + dy, center - dx + dy}, uvs,
                   renderer.ParticleColor(particle));
    }
}

void WorldDrawer::DrawTilemap(const Tilemap& renderer) {
    const Placement place(renderer.GetTransform());
    const Vector3& cell = renderer.CellSize();
    for (const TilemapEntry& entry : renderer.Tiles()) {
        // Cells without a tile or a sprite take up no quad.
        if (!entry.tile || !entry.tile->GetSprite()) continue;
        const Sprite& sprite = *entry.tile->GetSprite();
        // The tile's picture at its own size, its pivot on the cell's centre.
        Rect rect = sprite.LocalRect();
        const GlTexture* texture = textures.ForSprite(sprite, place.Pixels(rect, screenPixelsPerUnit));
        if (!texture) continue;
        const DrawState state = StateFor(renderer.DrawnMaterial(), ShaderLibrary::SpriteShader, texture->Id());
        // The rectangle is moved in the map's local space before placing, so the map's rotation
        // and scale apply to the grid too. Column 2 with cells 1 wide shifts it by 2.5.
        rect.x += (entry.cell.x + 0.5f) * cell.x;
        rect.y += (entry.cell.y + 0.5f) * cell.y;
        batch.Quad(state, place.Quad(rect, entry.cell.z * cell.z), PictureUvs(false, false),
                   entry.tile->GetColor() * renderer.GetColor());
    }
}

}  // namespace Engine
