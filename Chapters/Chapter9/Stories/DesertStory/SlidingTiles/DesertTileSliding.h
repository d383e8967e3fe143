#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Framework/Interaction/OneShotAnimation.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class DesertEmptyTileSliding;
class DesertTileSlidingRoot;
class SoundManager;

// A tile of the board: a tap next to the empty slot slides it there.
class DesertTileSliding : public BufferedMonoBehaviour {
public:
    static constexpr float epsilon = 0.01f;  // the snap distance of a slide

    Engine::Handle<Engine::GameObject> correctPosition;

    bool IsMoving() const { return isMoving; }
    const Engine::Vector3& TargetPosition() const { return targetPosition; }

    // Sender: the tile. A slide (or a refused tap) has ended.
    Engine::Event<> Slid;

    void BufferedOnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<DesertTileSlidingRoot> root;
    Engine::Handle<DesertEmptyTileSliding> emptyTile;
    Engine::Vector3 targetPosition;
    float smoothParam = 0;
    bool isMoving = false;
};

// The empty slot: its neighbours are the tiles nearer than halfway between the side-by-side and
// the diagonal spacing of two reference pairs.
class DesertEmptyTileSliding : public BufferedMonoBehaviour {
public:
    std::vector<Engine::Handle<Engine::GameObject>> consecutiveTiles;
    std::vector<Engine::Handle<Engine::GameObject>> diagonalTiles;

    const std::vector<Engine::Handle<DesertTileSliding>>& NeighbourTiles() const { return neighbourTiles; }
    bool IsNeighbour(const DesertTileSliding& tile) const;
    void UpgradeNeighbours();

    void BufferedOnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<DesertTileSlidingRoot> root;
    std::vector<Engine::Handle<DesertTileSliding>> neighbourTiles;
    float consecutiveDistance = 0;
    float diagonalDistance = 0;
};

// Judges the board: solved when after a slide every tile stands on its place.
class DesertTileSlidingRoot : public BufferedMonoBehaviour {
public:
    static constexpr float epsilon = 0.2f;

    std::vector<Engine::Handle<DesertTileSliding>> tiles;
    Engine::Handle<DesertEmptyTileSliding> emptyTile;
    float smoothParam = 0;
    std::string checkpointName;
    Engine::Handle<SoundManager> moveSound;  // optional

    const std::vector<Engine::Handle<DesertTileSliding>>& Tiles() const { return tiles; }
    DesertEmptyTileSliding* EmptyTile() const { return emptyTile.Get(); }
    float SmoothParam() const { return smoothParam; }
    bool AllPlaced() const;

    void PlayMoveSound();
    void BufferedOnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
    Engine::SubscriptionBag subscriptions;
};

// The solved board: it slides aside once per play-through under an animation transaction.
class DesertTileSlidingSolved : public BufferedMonoBehaviour {
public:
    static constexpr const char* ENV_KEY = "Desert Tile Sliding Solved";
    Engine::Handle<SoundManager> fadeSound;  // optional

    // Animation events.
    void SetStateToEnvironemnt();
    void FinishAnimation();
    void PlaySound();

    void BufferedOnStart() override;
    void OnDestroy() override { oneShot.FinishTransaction(); }
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

// Registers the sliding tiles.
void RegisterSlidingTileTypes(Engine::TypeRegistry& registry);

}  // namespace Game
