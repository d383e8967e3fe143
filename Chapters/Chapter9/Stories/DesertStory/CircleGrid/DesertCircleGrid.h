#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/CircleGrid/CircleGridMatrix.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Template;
class TypeRegistry;
}  // namespace Engine

namespace Game {

struct Checkpoint;
class CheckpointService;
class DesertCircleItem;
class DesertCircleItemsRoot;
class DesertPointItem;
class PlayerProgressService;
class SoundManager;

using CircleMatrix = std::vector<std::vector<Engine::Handle<DesertCircleItem>>>;
using PointItemMatrix = std::vector<std::vector<Engine::Handle<DesertPointItem>>>;

// Where the placement walk puts the next point object from its reference circle.
enum class PointItemPositionY { TOP = 0, MIDDLE = 1, BOTTOM = 2 };
enum class PointItemPositionX { LEFT = 0, RIGHT = 1 };

struct CircleItemEventArgs : Engine::EventArgs {
    DesertCircleItem* item = nullptr;
};

// Marks a point object of the circle grid (compared by identity).
class DesertPointItem : public Engine::Component {
public:
    static void RegisterType(Engine::TypeRegistry& registry);
};

// One circle: a press reports it, the release turns it a quarter turn counter-clockwise while
// every circle of the scene is kept from further presses.
class DesertCircleItem : public Engine::Component {
public:
    float speed = 90;                          // degrees per second; 0 or less turns at once
    Engine::Handle<SoundManager> scrapeSound;  // optional

    Engine::Event<CircleItemEventArgs> Pressed;
    Engine::Event<> Completed;

    bool IsTurning() const { return canRotate; }

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnUpdate() override;

    // Switches the collider of every circle in the scene on or off.
    static void EnableColliders(bool value);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool canRotate = false;
    float totalSteps = 0;
};

// Builds the circles from their template when its state object is first shown, then hands the
// point objects to the rule.
class DesertCircleRoot : public BufferedMonoBehaviour {
public:
    float radius = 1;
    int rows = 1;
    int cols = 1;
    Engine::Vector3 offsetOrigin;
    std::shared_ptr<Engine::Template> circlePrefab;
    Engine::Handle<Engine::GameObject> circlesParent;
    Engine::Handle<DesertCircleItemsRoot> desertCircleItemsRoot;

    // The spacing of neighbouring circle centres (radius × √2).
    float GetA() const { return radius * 1.4142135f; }
    float Radius() const { return radius; }
    int Rows() const { return rows; }
    int Cols() const { return cols; }
    const CircleMatrix& CirclesMatrix() const { return circlesMatrix; }

    void BufferedOnStart() override { CreateMap(); }
    void CreateMap();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertCircleItem* InstantiateCirclePrefab(float x, float y);

    CircleMatrix circlesMatrix;
    std::vector<Engine::Handle<DesertCircleItem>> rowCircles;  // the row being built
};

// The rule: the point objects in their matrix, cycled around a pressed circle and judged against
// the solved order after every finished turn.
class DesertCircleItemsRoot : public Engine::Component {
public:
    static constexpr const char* CircleNotFound = "Something went wrong! Could not find the pressed circle.";

    Engine::Handle<DesertCircleRoot> desertCircleRoot;
    std::vector<Engine::Handle<DesertPointItem>> items;         // starting arrangement, matrix order
    std::vector<Engine::Handle<DesertPointItem>> orderedItems;  // solved arrangement, matrix order

    // Raised when the arrangement matches `orderedItems`.
    Engine::Event<> Finished;

    // Both orders name a point object for every cell of a grid that size (else logged).
    bool CanHold(int rows, int cols) const;
    void CreateItems();
    // The point objects by cell; an empty cell, or one outside the matrix, holds none.
    const PointItemMatrix& ItemsMatrix() const { return itemsMatrix; }
    DesertPointItem* ItemAt(GridCell cell) const;
    float ItemDistance() const;

    void OnDestroy() override { subscriptions.Clear(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Initialization();
    void GenerateItemsMatrix();
    void PlaceItems();
    Engine::Vector3 GetItemVector() const;
    void SetItemPositionX();
    void SetItemPositionY();
    void SubscribeToCircles();
    std::optional<GridCell> FindPressedCircle(const DesertCircleItem& item) const;
    void UpdateItemsMatrix(int itemRow, int itemCol, DesertCircleItem& circleItem);
    void OnPressed(DesertCircleItem& circle);
    void OnCompleted();

    int rows = 0;
    int cols = 0;
    int matrixRows = 0;
    int matrixCols = 0;
    PointItemMatrix itemsMatrix;
    const CircleMatrix* circlesMatrix = nullptr;  // the builder's, not a copy
    PointItemPositionY currentPositionY = PointItemPositionY::TOP;
    PointItemPositionX currentPositionX = PointItemPositionX::LEFT;
    Engine::SubscriptionBag subscriptions;
};

// Plays the solve animation ("Solve") once the grid is solved; its events reach the checkpoint
// and move to the configured room scene.
class DesertCirclePuzzleCheckpoint : public Engine::Component {
public:
    std::string checkpointName;
    Engine::Handle<DesertCircleItemsRoot> root;
    std::string sceneName;
    Engine::Handle<SoundManager> closeSound;  // optional

    void OnStart() override;
    void OnDestroy() override;

    // Animation events of the solve animation.
    void PlaySound();
    void FinishAnimation();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnFinished();

    PlayerProgressService* playerProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animTransaction;
    Engine::Subscription finished;
    bool isAnimating = false;
};

void RegisterCircleGridTypes(Engine::TypeRegistry& registry);

}  // namespace Game
