/*
 * Makes sure at creation that a mask's object has a rectangle to clip to, adding one when missing.
 */
#include "Engine/UI/RectMask.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void RectMask::OnCreate() { RectTransform::Require(GetGameObject()); }

void RectMask::RegisterType(TypeRegistry& registry) { registry.Register<RectMask>("RectMask"); }

}  // namespace Engine
