#pragma once

#include "Engine/Core/Template.h"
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
// take 2 or 3 numbers. Templates use the same format, with one object in "objects".
//
// An object entry with "template" places a copy of that template (an instance). Its "id" names
// the copy's root; "name", "tag", "layer", "active" and "transform" set the root's; a listed
// component whose type the root already has sets fields on the first component of that type
// ("add": true adds another), other types are added; "children" are added below the root; and
// "overrides" set inner objects by their path below the root:
//
//   { "id": "hud", "template": "Scenes/Templates/Hud/RoomHud", "transform": { "position": [0, 1] },
//     "components": [ { "type": "Canvas", "fields": { "sortingOrder": 20 } } ],
//     "overrides": { "SoundsPanel": { "active": false, "transform": { ... }, "components": [ ... ] } } }
//
// References name an object by id, optionally followed by a path below it and a component type:
// {"ref": "padlock"}, {"ref": "padlock:Padlock"}, {"ref": "hud/SoundsPanel/MusicSlider:Slider"}.
// A path is made of child names; a part that is no child's name may be the id of an instance
// placed inside the template of the instance being walked ("room/hud/SoundsPanel" through the
// nested instance "hud"). References are resolved once the whole file has been read, so they
// may point anywhere in the file, overrides included. Every error is logged naming the file,
// the object and the field, and the rest of the file still loads.
class SceneFile {
public:
    struct Result {
        std::string sceneName;
        std::vector<std::unique_ptr<GameObject>> roots;
        // The ids of the instances placed in the file, and those nested in each instance.
        InstanceIds instanceIds;
        InstanceScopes instanceScopes;
        int errorCount = 0;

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
