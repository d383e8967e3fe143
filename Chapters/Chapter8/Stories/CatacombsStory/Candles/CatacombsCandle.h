#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Puzzles/Common/PointerDrag.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;
class SoundManager;

namespace CandleStates {
constexpr const char* ENV_TOP_VALUE = "top";
constexpr const char* ENV_BOTTOM_VALUE = "bottom";
constexpr const char* KeyPrefix = "candle_";
// The candle's side from storage: "top" is up, "bottom" is down; nothing stored, or a value that
// is neither (with a warning), keeps the editor side.
bool LoadIsDown(const EnvironmentStorage* storage, const std::string& key, bool editorIsDown);
// Whether the pawn of that column has been captured.
bool IsPawnCaptured(const EnvironmentStorage* storage, int column);
}  // namespace CandleStates

// The candles' parent: the box the candles are dragged within and each candle's pawn column.
class CatacombsCandlesRoot : public Engine::Component {
public:
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
    std::vector<int> pawnInitialCols;

    float XMin() const { return xMin; }
    float XMax() const { return xMax; }
    float YMin() const { return yMin; }
    float YMax() const { return yMax; }
    const std::vector<int>& PawnInitialCols() const { return pawnInitialCols; }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A candle dragged between its two rest positions; dropped near the other one it snaps there and
// stores its side, which shifts its pawn on the chess board. Its flame goes out, and it takes no
// more input, once that pawn is captured.
class CatacombsCandle : public Engine::Component {
public:
    static constexpr float epsilon = 0.75f;
    // Drop points pass through screen conversions: a drop at exactly epsilon must still snap.
    static constexpr float snapTolerance = 1e-4f;
    static constexpr int stepSortingOrder = 1000;

    Engine::Handle<Engine::GameObject> bottomPosition;
    Engine::Handle<Engine::GameObject> topPosition;
    bool isDown = true;
    int candleIndex = 0;
    Engine::Handle<Engine::SpriteRenderer> flame;
    // May be empty.
    Engine::Handle<SoundManager> snapSound;

    bool IsDown() const { return isDown; }
    const std::string& Key() const { return key; }

    void CheckIfCurrentCandleIsActive();
    void LoadCurrentStateFromEnvironment();
    void SetCurrentStateToEnvironment(const std::string& value);
    void PlaySound();

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ShiftSortingOrder(int amount);

    Engine::Handle<CatacombsCandlesRoot> root;
    EnvironmentStorage* environmentStorage = nullptr;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> sprites;
    OffsetDrag drag;
    Engine::Vector3 initialPosition{};
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
    std::string key;
    bool canSnap = false;
    bool dragging = false;
};

// A read-only copy of a candle in another scene: its side and flame from the same keys.
class CatacombsCandleOverviewScene : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> topPosition;
    Engine::Handle<Engine::GameObject> bottomPosition;
    Engine::Handle<Engine::GameObject> flame;
    int initialCol = 0;
    bool isDown = true;

    bool IsDown() const { return isDown; }

    void CheckIfCurrentCandleIsActive();
    void LoadCurrentStateFromEnvironment();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    EnvironmentStorage* environmentStorage = nullptr;
    std::string key;
};

}  // namespace Game
