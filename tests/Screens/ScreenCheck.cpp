/*
 * Looks for visible faults in the current world's screen and returns them as sentences, each led
 * by the object's hierarchy path. A Checker takes its measures from the main camera and the screen
 * size, then judges the world's sprites and walks the UI draw list, which yields the rectangles of
 * the images and text lines on show. The later checks depend on those rectangles: texts are
 * compared with the screen's edges, the HUD and one another, and tappable colliders are sampled to
 * see who would take a tap. Everything is compared in screen pixels, so world positions go through
 * the camera first.
 */
#include "tests/Screens/ScreenCheck.h"

#include "Engine/Backends/UiTextLayout.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Renderer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawOrder.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiDrawList.h"
#include "Framework/Menus/SoundsPanelBehaviour.h"
#include "Framework/Navigation/RoomSceneGUIController.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <cstring>
#include <set>

namespace ScreenCheck {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Pictures are judged against the pixels they cover on this screen.
constexpr float PictureScreenHeight = 720;
// Overlaps and spills smaller than this many pixels are rounding, not faults.
constexpr float Slack = 1.5f;
// A collider is sampled at this many points across each side of its bounds.
constexpr int ColliderSamples = 7;

// An axis-aligned rectangle of screen pixels (origin bottom left).
struct Box {
    // A box whose x1 is below x0, or y1 below y0, is allowed and means nothing is left: Empty()
    // reports it, and Overlaps() and Contains() are false for it.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static Box Around(std::initializer_list<Vector3> points) {
        // Starts inside out, so the first point sets all four sides. Depth is ignored, and the
        // points may come in any order.
        Box box{1e30f, 1e30f, -1e30f, -1e30f};
        for (const Vector3& p : points) {
            box.x0 = std::min(box.x0, p.x);
            box.y0 = std::min(box.y0, p.y);
            box.x1 = std::max(box.x1, p.x);
            box.y1 = std::max(box.y1, p.y);
        }
        return box;
    }
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    // The shared area must exceed Slack in both directions. Spans 0 to 100 and 99 to 200 share 1
    // pixel, which is no overlap; from 98 they share 2, which is.
    bool Overlaps(const Box& other) const {
        return std::min(x1, other.x1) - std::max(x0, other.x0) > Slack && std::min(y1, other.y1) - std::max(y0, other.y0) > Slack;
    }
    bool Contains(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    // Boxes that don't meet come out inverted: 0 to 10 clipped to 20 to 30 gives x0 = 20 and x1 =
    // 10. Clipping such a box again can't make it valid.
    Box Clipped(const Box& clip) const {
        return {std::max(x0, clip.x0), std::max(y0, clip.y0), std::min(x1, clip.x1), std::min(y1, clip.y1)};
    }
    bool Empty() const { return x1 - x0 <= 0 || y1 - y0 <= 0; }
    // Slack is allowed on every side: on a 1280 pixel wide screen an image from 1 to 1279 still
    // covers the width.
    bool Covers(const Box& other) const {
        return x0 <= other.x0 + Slack && y0 <= other.y0 + Slack && x1 >= other.x1 - Slack && y1 >= other.y1 - Slack;
    }
    std::string Describe() const { return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", x0, y0, x1, y1); }
};

// A text or image of the UI as it stands on the screen.
struct Shown {
    const GameObject* object = nullptr;
    bool hud = false;
    bool fullScreen = false;
    // An image: its rectangle; a text: the rectangle of each of its laid-out lines.
    std::vector<Box> boxes;
};

// Whether the component reacts to the pointer, i.e. overrides one of Component's pointer hooks.
// There is no registry of handlers (the input system sends every hook to every component), so
// this compares the component's virtual table slots with Component's own, by the Itanium C++ ABI
// that g++ and clang use: a pointer to a virtual member function holds 1 + its slot's byte offset.
class PointerHooks {
public:
    // True as soon as one hook differs from Component's own version. An override with an empty
    // body counts too, since only the function's address is compared.
    static bool Handled(const Engine::Component& component) {
        // Never destroyed: a component outside any world has nothing to tear down.
        static const Probe* const probe = new Probe;
        for (const Hook hook : Hooks()) {
            if (Slot(component, hook) != Slot(*probe, hook)) return true;
        }
        return false;
    }

private:
    using Hook = void (Engine::Component::*)();
    // Overrides none of the hooks, so its table holds Component's own functions to compare with.
    struct Probe : Engine::Component {};

    // A pointer hook added to Component has to be added here as well, or a component that
    // overrides only that one would pass as not reacting to the pointer.
    static std::array<Hook, 6> Hooks() {
        return {&Engine::Component::OnPointerDown, &Engine::Component::OnPointerHeld, &Engine::Component::OnPointerUp,
                &Engine::Component::OnPointerUpAsButton, &Engine::Component::OnPointerEnter, &Engine::Component::OnPointerExit};
    }

    static const void* Slot(const Engine::Component& component, Hook hook) {
        // A member function pointer is a pair here: the slot value and an adjustment to the
        // object's address. The adjustment is not used. On a platform with another size for the
        // pair, this stops the build.
        static_assert(sizeof(Hook) == 2 * sizeof(std::ptrdiff_t));
        std::ptrdiff_t raw[2];
        std::memcpy(raw, &hook, sizeof raw);
        const char* table = nullptr;
        // The first word of an object with virtual functions is the address of its table. memcpy
        // reads it without breaking the aliasing rules.
        std::memcpy(&table, static_cast<const void*>(&component), sizeof table);
        const void* function = nullptr;
        // Removes the 1 that marks a virtual function: a raw value of 25 means byte offset 24, the
        // fourth slot when pointers take 8 bytes.
        std::memcpy(&function, table + (raw[0] - 1), sizeof function);
        return function;
    }
};

bool HandlesPointer(const GameObject& object) {
    for (const Engine::Component* component : object.Components()) {
        if (PointerHooks::Handled(*component)) return true;
    }
    return false;
}

// The object itself counts, so a root lies under itself. With no roots the answer is false.
bool Under(const GameObject& object, const std::vector<const GameObject*>& roots) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (std::find(roots.begin(), roots.end(), at) != roots.end()) return true;
    }
    return false;
}

// Line breaks become spaces to keep a fault on one line. A text of exactly 40 characters is shown
// whole; a longer one is cut there and ends in three dots.
std::string Quoted(std::string_view text, size_t limit = 40) {
    std::string shown(text.substr(0, limit));
    for (char& c : shown) {
        if (c == '\n') c = ' ';
    }
    return "\"" + shown + (text.size() > limit ? "...\"" : "\"");
}

class Checker {
public:
    Checker(Engine::FontLibrary& fonts, const Options& options)
        : fonts(fonts),
          options(options),
          camera(Engine::Camera::Main()),
          width(static_cast<float>(Engine::Screen::Width())),
          height(static_cast<float>(Engine::Screen::Height())),
          screen{0, 0, width, height} {
        // The orthographic size is half the height of the view in world units. On a 720 pixel high
        // screen a size of 5 gives 720 / 10 = 72 pixels per unit; with no camera or a size of 0
        // the factor stays 1.
        if (camera && camera->orthographicSize != 0) worldPixelsPerUnit = height / (2.0f * std::fabs(camera->orthographicSize));
        // What lies under these objects is treated as HUD: it may cover the room, and room texts
        // and tappable areas must keep clear of it.
        for (auto* interface : Engine::World::Current().FindObjectsOfType<Game::RoomSceneGUIController>()) {
            hudRoots.push_back(&interface->GetGameObject());
        }
        for (auto* hud : Engine::World::Current().FindObjectsOfType<Game::SoundsPanelBehaviour>()) {
            hudRoots.push_back(&hud->GetGameObject());
        }
    }

    std::vector<std::string> Run() {
        if (options.pictures) CheckWorldPictures();
        // Runs whatever the options, and before the layout checks, which read the images and texts
        // it gathers.
        CollectUi();
        if (options.layout) {
            CheckTexts();
            CheckColliders();
        }
        // Moves the list out, so a Checker is good for one run.
        return std::move(faults);
    }

private:
    void Fault(const GameObject& object, const std::string& what) { faults.push_back(object.HierarchyPath() + ": " + what); }

    // Points of a screen-space canvas are already pixels. CollectUi skips world canvases when
    // there is no camera, so they are not measured in raw world units.
    Vector3 ToScreen(const Vector3& point, bool screenSpace) const {
        if (screenSpace || !camera) return point;
        return camera->WorldToScreenPoint(point);
    }

    // The covered size comes in pixels of the current screen.
    void CheckPicture(const GameObject& object, const Engine::Sprite& sprite, float coveredWidth, float coveredHeight) {
        const auto& file = sprite.PictureFile();
        if (!file) {
            Fault(object, fmt::format("{} has no picture (drawn as a stand-in box)", sprite.Name()));
            return;
        }
        // Vector pictures have no fixed resolution to fall short of. The length test comes first
        // because compare() throws when its start lies beyond the end of the string.
        if (file->size() >= 4 && file->compare(file->size() - 4, 4, ".svg") == 0) return;
        // Covered pixels as on a 1280x720 screen.
        const float scale = PictureScreenHeight / height;
        // The file needs two pixels for each one covered. On a 1080 pixel high screen a width of
        // 300 becomes 200 at 720, so the picture must be at least 400 wide; the half pixel below
        // absorbs rounding.
        const float needWidth = 2 * coveredWidth * scale;
        const float needHeight = 2 * coveredHeight * scale;
        const Vector2 pixels = sprite.PixelSize();
        if (pixels.x + 0.5f < needWidth || pixels.y + 0.5f < needHeight) {
            Fault(object, fmt::format("the picture {} is {:.0f}x{:.0f} pixels, under twice the {:.0f}x{:.0f} it covers at 1280x720",
                                      sprite.Name(), pixels.x, pixels.y, needWidth / 2, needHeight / 2));
        }
    }

    void CheckWorldPictures() {
        if (!camera) return;
        for (Engine::Renderer* renderer : Engine::DrawOrder::BackToFront(Engine::World::Current())) {
            auto* spriteRenderer = dynamic_cast<Engine::SpriteRenderer*>(renderer);
            // Skips renderers that aren't sprites, have no sprite set or are fully transparent, as
            // they show no picture.
            if (!spriteRenderer || !spriteRenderer->GetSprite() || spriteRenderer->GetColor().a <= 0) continue;
            const Engine::Sprite& sprite = *spriteRenderer->GetSprite();
            const Vector3 scale = spriteRenderer->GetTransform().LossyScale();
            const Vector2 size = sprite.Size();
            // Mirrored objects have a negative scale, hence the absolute value: 2 units at scale
            // -1.5 and 72 pixels per unit cover 216 pixels.
            CheckPicture(spriteRenderer->GetGameObject(), sprite, std::fabs(size.x * scale.x) * worldPixelsPerUnit,
                         std::fabs(size.y * scale.y) * worldPixelsPerUnit);
        }
    }

    // Turns each draw item into screen rectangles, keeping images and texts in separate lists.
    // Pictures and the fit of texts are judged on the way, while the item and its layout are at
    // hand.
    void CollectUi() {
        Engine::CollectUiDrawList(canvases);
        for (const Engine::UiCanvasDraw& canvas : canvases) {
            const float pixelsPerUnit = canvas.screenSpace ? 1.0f : worldPixelsPerUnit;
            if (!canvas.screenSpace && !camera) continue;
            for (const Engine::UiDrawItem& item : canvas.items) {
                if (item.color.a <= 0 || !item.graphic) continue;
                const GameObject& object = item.graphic->GetGameObject();
                Shown shown;
                shown.object = &object;
                shown.hud = Under(object, hudRoots);
                const Box rectangle = Box::Around({ToScreen(item.corners[0], canvas.screenSpace), ToScreen(item.corners[1], canvas.screenSpace),
                                                   ToScreen(item.corners[2], canvas.screenSpace), ToScreen(item.corners[3], canvas.screenSpace)});
                // An item without a clip gets a practically endless one, so that the same clipping
                // step serves both cases.
                const Box clip = item.clipped ? Box::Around({ToScreen({item.clipRect.XMin(), item.clipRect.YMin(), 0}, canvas.screenSpace),
                                                             ToScreen({item.clipRect.XMax(), item.clipRect.YMax(), 0}, canvas.screenSpace)})
                                              : Box{-1e30f, -1e30f, 1e30f, 1e30f};
                if (item.kind == Engine::UiDrawItem::Kind::Image) {
                    // Measured before clipping. A HUD image that fills the screen must not count
                    // as lying over the room, or every text and collider would be reported.
                    shown.fullScreen = rectangle.Covers(screen);
                    const Box visible = rectangle.Clipped(clip);
                    shown.boxes.push_back(visible);
                    if (options.pictures && item.image && item.image->GetSprite()) {
                        // Uses the unclipped rectangle: a picture half hidden by a scroll area
                        // still needs enough pixels for its whole size.
                        CheckPicture(object, *item.image->GetSprite(), rectangle.Width(), rectangle.Height());
                    }
                    if (Seen(shown)) images.push_back(std::move(shown));
                    continue;
                }
                const auto request = Engine::TextRequestFor(item, pixelsPerUnit, static_cast<int>(height));
                if (!request) continue;
                const Engine::TextLayout layout = Engine::LayOut(fonts, *request);
                const Vector3 origin = Engine::BlockOrigin(item, layout, pixelsPerUnit);
                // The item's own horizontal and vertical edges, so that text is laid out along the
                // item's axes even when it is turned.
                const Vector3 across = item.corners[3] - item.corners[0];
                const Vector3 upward = item.corners[1] - item.corners[0];
                // The step for one layout pixel, in canvas units: a unit vector divided by the
                // pixels per unit. It is 1 long on a screen-space canvas and 1/72 at 72 pixels per
                // unit.
                const Vector3 right = across / std::sqrt(Vector3::Dot(across, across)) / pixelsPerUnit;
                const Vector3 up = upward / std::sqrt(Vector3::Dot(upward, upward)) / pixelsPerUnit;
                for (size_t index = 0; index < layout.lines.size(); ++index) {
                    const Engine::TextLine& line = layout.lines[index];
                    // Blank lines take up height but show nothing, so they get no rectangle.
                    if (line.width <= 0) continue;
                    const float left = static_cast<float>(Engine::LineOffset(layout, line, request->alignment));
                    // Heights count upward from the bottom of the block. Three lines of 20 pixels
                    // in a 60 pixel high block have their tops at 60, 40 and 20.
                    const float top = static_cast<float>(layout.height - static_cast<int>(index) * layout.lineHeight);
                    const Vector3 a = origin + right * left + up * (top - static_cast<float>(layout.lineHeight));
                    const Vector3 b = a + right * static_cast<float>(line.width) + up * static_cast<float>(layout.lineHeight);
                    const Box box = Box::Around({ToScreen(a, canvas.screenSpace), ToScreen(b, canvas.screenSpace)}).Clipped(clip);
                    // Lines clipped away entirely are dropped, so a text scrolled out of view ends
                    // up with no boxes and is not seen.
                    if (!box.Empty()) shown.boxes.push_back(box);
                }
                // Comes before the fit check, so a text that is off the screen is not reported for
                // its size.
                if (!Seen(shown)) continue;
                CheckFit(object, *request, layout);
                texts.push_back(std::move(shown));
            }
        }
    }

    // Whether any of it is on the screen: what lies wholly outside (objects parked away until
    // their checkpoint, the hub's pictures beyond the scroll) is not seen, so it is not judged.
    bool Seen(const Shown& shown) const {
        return std::any_of(shown.boxes.begin(), shown.boxes.end(), [&](const Box& box) { return !box.Clipped(screen).Empty(); });
    }

    void CheckFit(const GameObject& object, const Engine::TextRequest& request, const Engine::TextLayout& layout) {
        if (layout.fits) return;
        // A word too wide for its box is the more exact reason, so it is reported instead of the
        // general message about the whole text.
        if (layout.overlongWordLength > 0) {
            Fault(object, fmt::format("the word {} is wider than its {} px wide box even at {} px",
                                      Quoted(std::string_view(request.text).substr(layout.overlongWordBegin, layout.overlongWordLength)),
                                      request.boxWidth, layout.pixelSize));
            return;
        }
        Fault(object, fmt::format("the text {} needs {}x{} px even at {} px, its box is {}x{}", Quoted(request.text), layout.width,
                                  layout.height, layout.pixelSize, request.boxWidth, request.boxHeight));
    }

    // The HUD element that a rectangle lies under, or nullptr.
    const Shown* HudOver(const Box& box) const {
        // Images are searched before texts, so when both lie over the rectangle the fault names
        // the image.
        for (const auto* list : {&images, &texts}) {
            for (const Shown& element : *list) {
                if (!element.hud || element.fullScreen) continue;
                for (const Box& hudBox : element.boxes) {
                    if (hudBox.Overlaps(box)) return &element;
                }
            }
        }
        return nullptr;
    }

    // Like HudOver, but for a single point and without slack, because a tap lands on one exact
    // pixel.
    const Shown* HudAt(Vector2 point) const {
        for (const auto* list : {&images, &texts}) {
            for (const Shown& element : *list) {
                if (!element.hud || element.fullScreen) continue;
                for (const Box& hudBox : element.boxes) {
                    if (hudBox.Contains(point)) return &element;
                }
            }
        }
        return nullptr;
    }

    // A box that starts at -1 still passes; one that starts at -2 is off the screen.
    bool OffScreen(const Box& box) const {
        return box.x0 < -Slack || box.y0 < -Slack || box.x1 > width + Slack || box.y1 > height + Slack;
    }

    void CheckTexts() {
        for (size_t index = 0; index < texts.size(); ++index) {
            const Shown& text = texts[index];
            // A text with several lines is reported at most once for the edges and once for the
            // HUD, however many of its lines are at fault.
            bool reportedEdge = false, reportedHud = false;
            for (const Box& line : text.boxes) {
                if (!reportedEdge && OffScreen(line)) {
                    Fault(*text.object, fmt::format("its text {} goes beyond the screen's edges", line.Describe()));
                    reportedEdge = true;
                }
                if (!text.hud && !reportedHud) {
                    if (const Shown* hud = HudOver(line)) {
                        Fault(*text.object, fmt::format("its text lies under the room interface's {}", hud->object->HierarchyPath()));
                        reportedHud = true;
                    }
                }
            }
            // Comparing only with earlier texts visits each pair once, and the fault is put on the
            // later of the two.
            for (size_t earlier = 0; earlier < index; ++earlier) {
                if (Collide(text, texts[earlier])) {
                    Fault(*text.object, fmt::format("its text overlaps the text of {}", texts[earlier].object->HierarchyPath()));
                }
            }
        }
    }

    // Compares line by line, so the free space beside a short last line can hold another text
    // without a fault.
    static bool Collide(const Shown& a, const Shown& b) {
        for (const Box& x : a.boxes) {
            for (const Box& y : b.boxes) {
                if (x.Overlaps(y)) return true;
            }
        }
        return false;
    }

    void CheckColliders() {
        if (!camera) return;
        auto& input = Engine::InputSystem::Current();
        for (Engine::Collider2D* collider : Engine::World::Current().FindObjectsOfType<Engine::Collider2D>()) {
            const GameObject& object = collider->GetGameObject();
            // Only colliders that can take a tap matter: enabled, not on the ignored layer, and on
            // an object with a component that reacts to the pointer.
            if (!collider->IsActiveAndEnabled() || object.Layer() == Engine::Layers::IgnoreRaycast || !HandlesPointer(object)) continue;
            const Engine::Bounds bounds = collider->GetBounds();
            const Vector3 low = bounds.Min();
            const Vector3 high = bounds.Max();
            const Box box = Box::Around({camera->WorldToScreenPoint(low), camera->WorldToScreenPoint(high)});
            // Blockers, backdrops and drag surfaces (the hub's wall) span the screen on purpose.
            if (box.Width() >= width - Slack || box.Height() >= height - Slack || box.Clipped(screen).Empty()) continue;
            if (OffScreen(box)) Fault(object, fmt::format("its tappable area {} goes beyond the screen's edges", box.Describe()));

            // Where a tap lands: sample the collider's shape and ask the input what takes each point.
            int inside = 0, reachable = 0;
            const Shown* hud = nullptr;
            const GameObject* coverer = nullptr;
            for (int i = 0; i < ColliderSamples; ++i) {
                for (int j = 0; j < ColliderSamples; ++j) {
                    // Samples lie at the centres of a 7 by 7 grid over the bounds: for a width of
                    // 7 units they are at 0.5, 1.5 and so on up to 6.5.
                    const Vector3 world{low.x + (high.x - low.x) * (i + 0.5f) / ColliderSamples,
                                        low.y + (high.y - low.y) * (j + 0.5f) / ColliderSamples, bounds.center.z};
                    // The bounds can be larger than the shape, as in the corners around a circle,
                    // and points there would never be taps on this object.
                    if (!collider->OverlapPoint({world.x, world.y})) continue;
                    ++inside;
                    const Vector3 onScreen = camera->WorldToScreenPoint(world);
                    const Vector2 point{onScreen.x, onScreen.y};
                    if (!screen.Contains(point)) continue;
                    // Asked before the raycast, so that a point under the HUD is put down to the
                    // HUD and never to a covering room object. The first element found is the one
                    // reported.
                    if (const Shown* over = HudAt(point)) {
                        hud = hud ? hud : over;
                        continue;
                    }
                    const GameObject* taker = input.Raycast(point);
                    // The object itself must take the tap. A point that nothing takes counts
                    // neither as reachable nor as covered.
                    if (taker == &object) {
                        ++reachable;
                    } else if (taker && !coverer) {
                        coverer = taker;
                    }
                }
            }
            // One sample under the HUD is enough for this fault, whereas the next needs every
            // sample to miss: a single reachable point of the 49 clears the object of being
            // covered.
            if (hud) Fault(object, fmt::format("its tappable area lies under the room interface's {}", hud->object->HierarchyPath()));
            if (inside > 0 && reachable == 0 && coverer) {
                Fault(object, fmt::format("its tappable area is covered entirely by {}", coverer->HierarchyPath()));
            }
        }
    }

    Engine::FontLibrary& fonts;
    Options options;
    Engine::Camera* camera;
    float width;
    float height;
    // Built from width and height in the constructor, so it must stay declared after them: members
    // are initialised in the order of declaration.
    Box screen;
    float worldPixelsPerUnit = 1;
    // Filled in the constructor and read by CollectUi to mark the elements of the HUD.
    std::vector<const GameObject*> hudRoots;
    std::vector<Engine::UiCanvasDraw> canvases;
    std::vector<Shown> images;
    std::vector<Shown> texts;
    std::vector<std::string> faults;
};

}  // namespace

// Each call builds a new Checker, so camera, screen size and HUD objects are read afresh; the
// world must already be in the state to be judged.
std::vector<std::string> Faults(Engine::FontLibrary& fonts, const Options& options) { return Checker(fonts, options).Run(); }

}  // namespace ScreenCheck
