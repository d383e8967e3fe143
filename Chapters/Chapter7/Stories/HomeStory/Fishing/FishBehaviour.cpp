/*
 * Colours a fish's scales from three counts and parses those counts from a bait code. SetColor
 * stores one count and repaints, and the repaint also runs on each update, so direct changes to
 * the public fields show up too.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Fishing/FishBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/SpriteRenderer.h"

#include <algorithm>
#include <charconv>

namespace Game {

std::vector<int> BaitCounts(const std::string& baitCode) {
    std::vector<int> counts(3, 0);
    size_t start = 0;
    // A short code ends the loop early: after "3,2" start is 4, past the size of 3, and the third
    // count stays 0.
    for (int part = 0; part < 3 && start <= baitCode.size(); ++part) {
        const size_t end = std::min(baitCode.find(',', start), baitCode.size());
        int value = 0;
        const auto [last, error] = std::from_chars(baitCode.data() + start, baitCode.data() + end, value);
        // The whole part has to be a number, so "2a" counts 0 and not 2.
        if (error == std::errc{} && last == baitCode.data() + end) counts[part] = value;
        start = end + 1;
    }
    return counts;
}

void FishBehaviour::SetColor(int colorIndex, int colorValue) {
    if (colors.empty()) return;
    colorIndex = std::clamp(colorIndex, 0, static_cast<int>(colors.size()) - 1);
    colors[colorIndex].value = std::clamp(colorValue, 0, MaxCount);
    Redraw();
}

void FishBehaviour::Redraw() {
    size_t scale = 0;
    for (const auto& data : colors) {
        // The scale index runs on across colours: 3,2,2 paints scales 0-2, 3-4 and 5-6.
        for (int i = 0; i < data.value && scale < sprites.size(); ++i, ++scale) {
            if (auto* renderer = sprites[scale].Get()) renderer->SetColor(data.color);
        }
    }
    for (; scale < sprites.size(); ++scale) {
        if (auto* renderer = sprites[scale].Get()) renderer->SetColor(defaultColor);
    }
}

void FishBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<ColorData>().Field("color", &ColorData::color).Field("value", &ColorData::value);
    registry.Register<FishBehaviour>("FishBehaviour")
        .Field("sprites", &FishBehaviour::sprites)
        .Field("colors", &FishBehaviour::colors)
        .Field("defaultColor", &FishBehaviour::defaultColor)
        .Method("Initialize", &FishBehaviour::Initialize);
}

}  // namespace Game
