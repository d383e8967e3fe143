#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// A caught fish whose scales show the bait's colour counts: the first count of scales in the
// first colour, the next in the second, the next in the third, the rest in the default colour.
class FishBehaviour : public Engine::Component {
public:
    static constexpr int MaxCount = 3;

    struct ColorData {
        Engine::Color color;
        int value = 0;
    };

    std::vector<Engine::Handle<Engine::SpriteRenderer>> sprites;
    std::vector<ColorData> colors = std::vector<ColorData>(3);
    Engine::Color defaultColor = Engine::Color::White();

    void SetColor(int colorIndex, int colorValue);
    void Initialize() { Redraw(); }

    void OnUpdate() override { Redraw(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Redraw();
};

// The three colour counts of a bait code ("3,2,2"); a part that is missing or not a number counts 0.
std::vector<int> BaitCounts(const std::string& baitCode);

}  // namespace Game
