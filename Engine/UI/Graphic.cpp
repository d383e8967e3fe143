/*
 * Ties a graphic to the rectangle on its own object and, through that, to the outermost canvas.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Require(GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return GetRectTransform().RootCanvas(); }

// Called for its side effect: a missing rectangle is added here.
void Graphic::OnCreate() { GetRectTransform(); }

void Graphic::RegisterType(TypeRegistry& registry) {
    registry.Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace Engine
