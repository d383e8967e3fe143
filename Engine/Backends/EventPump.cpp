/*
 * Drains SDL's event queue and translates it into pushes on the engine's input, following a single
 * primary pointer. The mouse button and a finger shut each other out: whichever presses first owns
 * the pointer until its release. The last position is remembered so that a press cut short by lost
 * focus or a move to the background can still be released somewhere sensible. Window and display
 * events refresh the drawable size, which the position conversions depend on.
 */
#include "Engine/Backends/EventPump.h"

#include "Engine/Input/Input.h"
#include "Engine/Platform/System.h"
#include "Engine/Render/Camera.h"

namespace Engine {
namespace {

// Key codes follow the keyboard layout, so A and D are the keys that type those letters. Handle
// drops keys that give no value.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_a: return Key::A;
        case SDLK_d: return Key::D;
        default: return std::nullopt;
    }
}

}  // namespace

EventPump::EventPump(SDL_Window* window) : window(window) { RefreshScreenSize(); }

void EventPump::RefreshScreenSize() {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    width = w;
    height = h;
    // The screen size belongs to the current world, which tests may replace.
    if (Screen::Width() != width || Screen::Height() != height) Screen::SetSize(width, height);
}

Vector2 EventPump::WindowToScreen(float x, float y) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // High-density screens have more drawable pixels than window units.
    const float sx = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;
    // A window that reports no size keeps a scale of 1 instead of dividing by zero.
    const float sy = windowHeight > 0 ? static_cast<float>(height) / static_cast<float>(windowHeight) : 1.0f;
    // The half unit aims at the middle of the pixel, and y is turned over. With 400 window units
    // on 800 drawable pixels, y = 0 becomes 800 - 0.5 * 2 = 799.
    return {(x + 0.5f) * sx, static_cast<float>(height) - (y + 0.5f) * sy};
}

bool EventPump::Pump() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A quit request does not end the loop, so the events queued behind it are still handled.
        if (!Handle(event)) open = false;
    }
    // Runs even when no event came, which also gives a newly replaced world its screen size.
    RefreshScreenSize();
    return open;
}

bool EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) {
                RefreshScreenSize();
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED ||
                       event.window.event == SDL_WINDOWEVENT_SHOWN) {
                exposed = true;
            } else if (event.window.event == SDL_WINDOWEVENT_LEAVE && !mouseDown && !primaryFinger) {
                // Not sent during a press, so a drag that leaves the window keeps its pointer
                // until the release.
                Input::Push(InputEvent::PointerLeave());
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                ReleaseHeldPress();
            } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                return false;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Done before the event is raised, so its listeners run with the release already
            // pushed.
            ReleaseHeldPress();
            System::WillEnterBackground().Raise(nullptr, {});
            break;
        case SDL_DISPLAYEVENT:
            RefreshScreenSize();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || primaryFinger) break;
            // The conversion below scales by the stored size, which must be current.
            RefreshScreenSize();
            // An event that does not change the button's state is dropped, so downs and ups stay
            // paired.
            if ((event.type == SDL_MOUSEBUTTONDOWN) == mouseDown) break;
            mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
            lastPosition = WindowToScreen(event.button.x, event.button.y);
            Input::Push(mouseDown ? InputEvent::PointerDown(lastPosition) : InputEvent::PointerUp(lastPosition));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || primaryFinger) break;
            lastPosition = WindowToScreen(event.motion.x, event.motion.y);
            Input::Push(InputEvent::PointerMove(lastPosition));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only the first finger down drives the pointer, until it lifts.
            if (event.type == SDL_FINGERDOWN && !primaryFinger && !mouseDown) primaryFinger = event.tfinger.fingerId;
            // Other fingers end here. One that was already resting when the first lifted does not
            // take over; that needs a new finger down.
            if (!primaryFinger || *primaryFinger != event.tfinger.fingerId) break;
            RefreshScreenSize();
            // SDL gives touches as 0..1 from the top left, so y = 0.25 on a screen 800 pixels high
            // becomes 600.
            lastPosition = {event.tfinger.x * static_cast<float>(width), (1.0f - event.tfinger.y) * static_cast<float>(height)};
            if (event.type == SDL_FINGERDOWN) {
                Input::Push(InputEvent::PointerDown(lastPosition));
            } else if (event.type == SDL_FINGERMOTION) {
                Input::Push(InputEvent::PointerMove(lastPosition));
            } else {
                Input::Push(InputEvent::PointerUp(lastPosition));
                primaryFinger.reset();
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated downs; just the first is passed on.
            if (event.key.repeat) break;
            if (auto key = KeyOf(event.key.keysym.sym)) {
                Input::Push(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key));
            }
            break;
        default:
            break;
    }
    return true;
}

void EventPump::ReleaseHeldPress() {
    if (!mouseDown && !primaryFinger) return;
    // Clearing the state first means that the real release, should it still arrive, is ignored by
    // Handle and no second up is pushed.
    mouseDown = false;
    primaryFinger.reset();
    Input::Push(InputEvent::PointerUp(lastPosition));
}

}  // namespace Engine
