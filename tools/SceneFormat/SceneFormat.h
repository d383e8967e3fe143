#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SceneFormat {

// The canonical layout of the JSON files under Scenes/ (scenes, templates, item and music
// templates, animator controllers, the scene table), so that a diff shows what changed:
// - two spaces of indent, one member or item per line, a newline at the end of the file;
// - an array of numbers that fits in ShortArrayWidth characters on one line ([0, 1.5, 0]),
//   and so is a reference ({"ref": "hud/SoundsPanel"});
// - the keys of scene objects in the order id, name, tag, layer, active, template, transform,
//   components, overrides, children; of transforms position, rotation, scale; of components
//   type, add, enabled, fields; of a file scene, objects. Other keys follow in their written
//   order, and the members of "fields" (and every other object) keep their written order.
// Nothing (and the parse error in `error`) when the text is not JSON.
std::optional<std::string> Format(std::string_view text, std::string* error = nullptr);

constexpr size_t ShortArrayWidth = 72;

}  // namespace SceneFormat
