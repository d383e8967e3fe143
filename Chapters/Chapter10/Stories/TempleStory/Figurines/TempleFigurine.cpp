#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurine.h"

#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurinePosition.h"
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurineRoot.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"

#include <optional>

namespace Game {

namespace {

std::optional<Engine::Vector3> PointerAtDepth(float depth) {
    const auto* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

}  // namespace

void TempleFigurine::BufferedOnStart() {
    const auto* parent = GetTransform().Parent();
    const auto* grandParent = parent ? parent->Parent() : nullptr;
    if (auto* owner = grandParent ? grandParent->GetGameObject().GetComponent<TempleFigurineRoot>() : nullptr) root = *owner;
    if (const auto* sprite = spriteRenderer.Get()) initialSortingOrder = sprite->SortingOrder();
    initialPosition = GetTransform().LocalPosition();
}

void TempleFigurine::SetSortingOrder(int order) const {
    if (auto* sprite = spriteRenderer.Get()) sprite->SetSortingOrder(order);
}

void TempleFigurine::OnPointerDown() {
    SetSortingOrder(initialSortingOrder + sortingOrderStep);
    const auto* camera = Engine::Camera::Main();
    if (!camera) return;
    screenPoint = camera->WorldToScreenPoint(GetTransform().Position());
    if (const auto pointer = PointerAtDepth(screenPoint.z)) offset = GetTransform().Position() - *pointer;
}

void TempleFigurine::OnPointerHeld() {
    const auto pointer = PointerAtDepth(screenPoint.z);
    if (!pointer) return;
    const Engine::Vector3 p = *pointer + offset;
    const auto* owner = root.Get();
    if (!owner) {
        GetTransform().SetLocalPosition(p);
        return;
    }
    GetTransform().SetLocalPosition({Engine::Mathf::Clamp(p.x, owner->Min().x, owner->Max().x),
                                     Engine::Mathf::Clamp(p.y, owner->Min().y, owner->Max().y), p.z});
}

void TempleFigurine::OnPointerUp() {
    SetSortingOrder(initialSortingOrder);
    FigurineEventArgs args;
    args.figurine = this;
    Swapped.Raise(this, args);
}

void TempleFigurine::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleFigurine, BufferedMonoBehaviour>("TempleFigurine")
        .Field("weight", &TempleFigurine::weight)
        .Field("spriteRenderer", &TempleFigurine::spriteRenderer)
        .Field("figurinePosition", &TempleFigurine::figurinePosition);
}

}  // namespace Game
