#pragma once

namespace Engine {

// Registers the UI's component types (RectTransform, Canvas, CanvasScaler, CanvasGroup,
// RectMask, Graphic, Image, Text, Selectable, Button, Slider, Dropdown, ScrollView) with their
// editor fields and enumerations. Needs the core and render types registered first (bindings
// and sprites); harmless to call again.
void RegisterUiTypes();

}  // namespace Engine
