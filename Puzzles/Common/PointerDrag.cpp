#include "Puzzles/Common/PointerDrag.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Numbers.h"
#include "Engine/Render/Camera.h"

#include <string>
#include <vector>

namespace Game {

std::optional<Engine::Vector3> PointerWorldPoint(float depth) {
    const auto* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

Engine::Collider2D* ColliderUnderPointer() {
    const auto origin = PointerWorldPoint(0);
    if (!origin) return nullptr;
    return Engine::Physics2D::OverlapPoint({origin->x, origin->y});
}

void OffsetDrag::Begin(const Engine::Transform& piece) {
    const auto* camera = Engine::Camera::Main();
    if (!camera) return;
    screenPoint = camera->WorldToScreenPoint(piece.Position());
    if (const auto pointer = PointerWorldPoint(screenPoint.z)) offset = piece.Position() - *pointer;
}

std::optional<Engine::Vector3> OffsetDrag::Target() const {
    const auto pointer = PointerWorldPoint(screenPoint.z);
    if (!pointer) return std::nullopt;
    return *pointer + offset;
}

std::optional<Engine::Vector3> ParseStoredPosition(const Engine::Component& owner, std::string_view key,
                                                   std::string_view value, char separator) {
    std::vector<float> numbers;
    size_t start = 0;
    while (start <= value.size()) {
        const size_t end = std::min(value.find(separator, start), value.size());
        const auto number = Engine::Numbers::ParseFloat(value.substr(start, end - start));
        if (!number) break;
        numbers.push_back(*number);
        start = end + 1;
    }
    if (numbers.size() == 3 && start > value.size()) return Engine::Vector3{numbers[0], numbers[1], numbers[2]};
    Engine::Log::Warning("{0}: the stored position \"{1}\" under \"{2}\" is not three numbers; keeping the scene's.",
                         owner.GetGameObject().Name(), value, key);
    return std::nullopt;
}

}  // namespace Game
