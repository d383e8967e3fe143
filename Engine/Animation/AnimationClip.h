#pragma once

#include "Engine/Core/MethodArgument.h"
#include "Engine/Platform/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What a clip curve drives on its target object.
enum class ClipTarget {
    Position,        // local position, channels x y z
    Rotation,        // local Euler angles in degrees, channels x y z
    Scale,           // local scale, channels x y z
    Active,          // the object's own active flag (stepped)
    Sprite,          // the sprite of the object's sprite renderer, by resource path (stepped)
    Color,           // the colour of the object's sprite renderer, channels r g b a
    MaterialFloat,   // a named float of the sprite renderer's own material
    MaterialColor,   // a named colour of the sprite renderer's own material
    ComponentFloat,  // a float field of a component, through its registered fields
    ComponentColor,  // a colour field of a component, through its registered fields
};

// One animated property: keys at times (seconds), each carrying `width` numbers (linear in
// between, held before the first key and after the last) or, for sprites, a resource path.
struct ClipCurve {
    std::string path;       // child names from the animator's object joined by "/"; "" is that object
    std::string property;   // as written in the clip, for messages
    ClipTarget target = ClipTarget::Position;
    std::string component;  // component type name (component fields)
    std::string name;       // material parameter or field name
    int firstChannel = 0;   // first channel the keys set (x = 0, y = 1, ...; r = 0, ..., a = 3)
    int width = 1;          // numbers per key
    std::vector<float> times;
    std::vector<float> values;         // times.size() * width numbers
    std::vector<std::string> sprites;  // one per key, for Sprite

    bool Stepped() const { return target == ClipTarget::Active || target == ClipTarget::Sprite; }
    // The key in effect at time t for stepped curves: the last key at or before t (the first key
    // before it).
    size_t KeyAt(float time) const;
    // Writes `width` interpolated numbers at time t into out.
    void Sample(float time, float* out) const;
};

// At `time` the animator calls `method` on every component of its object that has it, with
// no argument or a string, int, bool or float one.
struct AnimationEvent {
    float time = 0.0f;
    std::string method;
    MethodArgument argument;
};

// A clip read from JSON. The format, written by hand beside the scenes:
//
//   { "length": 1.0,            optional; default: the last key or event time
//     "loop": false,            optional
//     "curves": [
//       { "path": "Ring 1", "property": "rotation.z", "keys": [[0, 0], [0.5, 90]] },
//       { "property": "position", "keys": [[0, [0, 1, 0]], [1, [0, 2, 0]]] },
//       { "property": "active", "keys": [[0, true], [0.5, false]] },
//       { "property": "sprite", "keys": [[0, "Home/padlock_closed"], [0.3, "Home/padlock_open"]] },
//       { "property": "color.a", "keys": [[0, 1], [1, 0]] },
//       { "property": "material._Value", "keys": [[0, 0], [1, 1]] },
//       { "property": "material._Tint", "keys": [[0, [1, 0, 0, 1]], [1, [1, 1, 1, 1]]] },
//       { "property": "HomeGlow.intensity", "keys": [[0, 0], [1, 3]] } ],
//     "events": [
//       { "time": 0.2, "method": "PlaySound" },
//       { "time": 1.0, "method": "Pick", "argument": 2 } ] }
//
// Properties: "position", "rotation" (local Euler degrees) and "scale", whole (2 or 3 numbers per
// key; with 2 the z is left alone) or one channel ("position.x"); "active" (bools); "sprite"
// (sprite resource paths); "color" (3 or 4 numbers) or one channel ("color.a"); "material.<name>"
// (numbers: a float parameter; arrays of 3 or 4: a colour parameter); "<ComponentType>.<field>"
// (numbers: a float field; arrays: a colour field). "path" reaches a descendant by child names.
// An event's "argument" is optional: a string, an integer, a bool or a float.
class AnimationClip {
public:
    // Problems are logged, naming `source`, and the faulty curve or event is left out.
    static std::shared_ptr<AnimationClip> FromJson(const Json& json, std::string_view source);

    const std::string& Source() const { return source; }
    float Length() const { return length; }
    bool Loop() const { return loop; }
    const std::vector<ClipCurve>& Curves() const { return curves; }
    // Sorted by time (file order among equal times).
    const std::vector<AnimationEvent>& Events() const { return events; }

private:
    void Read(const Json& json);

    std::string source;
    float length = 0.0f;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;
};

}  // namespace Engine
