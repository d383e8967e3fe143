#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/ScreenDrag.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class DesertPharaonHead;
class DesertPharaonObject;
class SoundManager;

enum class PharaonType { Cat = 0, Goblet = 1, Tabla = 2 };

// The shelf of pharaoh heads and holders: where pieces may be dragged and how near a drop swaps.
class DesertPharaonHeadRoot : public Engine::Component {
public:
    Engine::Vector2 xLimits;
    Engine::Vector2 yLimits;
    float epsilon = 0;
    std::vector<Engine::Handle<DesertPharaonHead>> heads;
    std::vector<Engine::Handle<DesertPharaonObject>> objects;

    const Engine::Vector2& XLimits() const { return xLimits; }
    const Engine::Vector2& YLimits() const { return yLimits; }
    float Epsilon() const { return epsilon; }
    const std::vector<Engine::Handle<DesertPharaonHead>>& Heads() const { return heads; }
    const std::vector<Engine::Handle<DesertPharaonObject>>& Objects() const { return objects; }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The drag shared by heads and holders: a drop within the root's epsilon of another piece of the
// same kind swaps the two; any other drop goes back to where the drag began.
class PharaonDrag {
public:
    static constexpr int orderIncrement = 1000;

    void Take(const DesertPharaonHeadRoot& root);
    void Press(Engine::Transform& transform, Engine::SpriteRenderer* sprite);
    void Move(Engine::Transform& transform) const;
    // The piece swapped with, or nothing (and the piece is back at its start).
    template <typename Piece>
    Piece* Release(Engine::Transform& transform, Engine::SpriteRenderer* sprite, const Piece& self,
                   const std::vector<Engine::Handle<Piece>>& pieces);

    bool Pressed() const { return drag.Active(); }
    float Epsilon() const { return epsilon; }

private:
    Engine::Transform* SwapWith(Engine::Transform& transform, const std::vector<Engine::Transform*>& others) const;
    void Raise(Engine::SpriteRenderer* sprite, int by) const;

    ScreenDrag drag;
    Engine::Vector2 xLimits;
    Engine::Vector2 yLimits;
    float epsilon = 0;
    Engine::Vector3 initialPosition;
};

// A pharaoh head, dragged over another to swap places.
class DesertPharaonHead : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> correctPosition;
    Engine::Handle<Engine::SpriteRenderer> sprite;

    // Sender: the head; raised after a swap.
    Engine::Event<> Dragged;

    bool IsInCorrectPosition() const;
    void LoadStateFromEnvironment();
    // Writes every head of the root, in one write.
    void SaveStateToEnvironment() const;

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<DesertPharaonHeadRoot> root;
    PharaonDrag drag;
};

// The draggable part of a holder; only a holder that carries something can be dragged.
class DesertPharaonObject : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> catPosition;
    Engine::Handle<Engine::GameObject> gobletPosition;
    Engine::Handle<Engine::GameObject> tablaPosition;

    // Sender: the holder.
    Engine::Event<> Dragged;

    bool CanDrag() const;
    bool IsInCorrectPosition() const;
    void InvokeDragged() { Dragged.Raise(this, {}); }

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::SpriteRenderer* Sprite() const;

    Engine::Handle<DesertPharaonHeadRoot> root;
    PharaonDrag drag;
};

// The item-taking part of a holder: "Goblet" or "Tabla" put on an empty holder stays there.
class DesertPharaonPlaceDown : public Engine::Component {
public:
    static inline const std::vector<std::string> checkpointNames{"GobletPlaceDown", "TablaPlaceDown"};
    static inline const std::vector<std::string> itemNames{"Goblet", "Tabla"};

    bool isAlreadyPlaced = false;
    std::vector<Engine::Handle<Engine::GameObject>> conditionals;

    bool CanDrag() const { return isAlreadyPlaced; }
    PharaonType CurrentPharaonType() const { return pharaonType; }

    void LoadStateFromEnvironment();
    void SetConditionalParent(Engine::GameObject* conditional, PharaonType type);
    void SaveStateToEnvironment(const std::string& value) const;
    void RemoveItemAndReachCheckpoint(const std::string& itemName, const std::string& checkpoint) const;
    void InvokeDragged();
    // Writes every holder of the scene, in one write.
    void OnDragged() const;

    void OnStart() override;
    void OnPointerUp() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
    std::string envKey;
    Engine::Handle<DesertPharaonObject> currentObject;
    PharaonType pharaonType = PharaonType::Cat;
    Engine::Subscription dragged;
};

// Judges the shelf after every swap and placement; solved, it moves to its room scene.
class DesertPharaonCheckpoint : public Engine::Component {
public:
    static constexpr const char* checkpointName1 = "GobletPlaceDown";
    static constexpr const char* checkpointName2 = "TablaPlaceDown";

    std::string checkpointName;
    std::string sceneName;
    Engine::Handle<SoundManager> switchSound;  // optional

    void OnDragged();
    void PlaySound();

    void OnStart() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
    Engine::SubscriptionBag subscriptions;
};

// Registers the pharaoh shelf.
void RegisterPharaonTypes(Engine::TypeRegistry& registry);

}  // namespace Game
