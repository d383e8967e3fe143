/*
 * Enters the UI's enums and component classes into the shared TypeRegistry. The enums are listed
 * here as pairs of name and value, while each class supplies its own description through its
 * static RegisterType, so a class's details change in that class and just the list of classes is
 * kept here.
 */
#include "Engine/UI/UiTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace Engine {

void RegisterUiTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // A name is tied to its value by hand: a new enumerator is not registered until its pair is
    // added to the list.
    registry.RegisterEnum<CanvasRenderMode>({{"ScreenSpace", CanvasRenderMode::ScreenSpace}, {"WorldSpace", CanvasRenderMode::WorldSpace}});
    registry.RegisterEnum<CanvasScaleMode>(
        {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize},
         {"ScaleToFitScreen", CanvasScaleMode::ScaleToFitScreen}});
    // Three vertical places times three horizontal ones, so nine pairs.
    registry.RegisterEnum<TextAlignment>({{"TopLeft", TextAlignment::TopLeft},
                                          {"TopCenter", TextAlignment::TopCenter},
                                          {"TopRight", TextAlignment::TopRight},
                                          {"MiddleLeft", TextAlignment::MiddleLeft},
                                          {"MiddleCenter", TextAlignment::MiddleCenter},
                                          {"MiddleRight", TextAlignment::MiddleRight},
                                          {"BottomLeft", TextAlignment::BottomLeft},
                                          {"BottomCenter", TextAlignment::BottomCenter},
                                          {"BottomRight", TextAlignment::BottomRight}});
    RectTransform::RegisterType(registry);
    Canvas::RegisterType(registry);
    // CanvasScaler has no include of its own above; its declaration comes in through one of the
    // other headers.
    CanvasScaler::RegisterType(registry);
    CanvasGroup::RegisterType(registry);
    RectMask::RegisterType(registry);
    // Graphic goes in ahead of Image and Text, the two kinds of it that the draw list handles.
    Graphic::RegisterType(registry);
    Image::RegisterType(registry);
    Text::RegisterType(registry);
    Selectable::RegisterType(registry);
    Button::RegisterType(registry);
    Slider::RegisterType(registry);
    Dropdown::RegisterType(registry);
    ScrollView::RegisterType(registry);
}

}  // namespace Engine
