#pragma once

#include "Engine/Platform/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// Reads the JSON scene format into detached trees of template objects (no component steps):
//
//   { "scene": "HomeKitchen",
//     "objects": [
//       { "id": "padlock", "name": "Padlock", "tag": "Untagged", "layer": "Default", "active": true,
//         "transform": { "position": [0, 1.5, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1] },
//         "components": [ { "type": "Padlock", "enabled": true, "fields": { "code": "3141",
//                           "ring": { "ref": "ring1:PadlockRing" }, "sprite": "Home/padlock" } } ],
//         "children": [ ... ] },
//       { "template": "Scenes/Templates/Arrow", "name": "Left arrow", "transform": { ... } } ] }
//
// "rotation" is Euler degrees [x, y, z] (or a quaternion [x, y, z, w]); "position" and "scale"
// take 2 or 3 numbers. An object entry with "template" is a copy of that template, with the
// entry's name, tag, layer, active flag and transform when given, and its "children" added.
// Templates use the same format, with one object in "objects". Every error is logged naming the
// file, the object and the field, and the rest of the file still loads.
class SceneFile {
public:
    struct Result {
        std::string sceneName;
        std::vector<std::unique_ptr<GameObject>> roots;
        int errorCount = 0;
        // Every error the file logged, as logged, then those of the templates it copies: each may
        // leave a control without its component or reference, so the debug tools list them.
        std::vector<std::string> errors;

        Result();
        Result(Result&&) noexcept;
        Result& operator=(Result&&) noexcept;
        ~Result();
    };

    static Result Read(const Json& json, std::string_view fileName);
    // Reads a resource ("Scenes/HomeKitchen"); nothing (error logged) when it is missing or is
    // not JSON.
    static std::optional<Result> ReadResource(const std::string& resourcePath);
};

}  // namespace Engine
