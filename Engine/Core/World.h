#pragma once

#include "Engine/Core/ChangeLog.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/FrameSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneTable.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Core/SequenceScheduler.h"
#include "Engine/Core/Vector.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Template;

// The engine's one world: the loaded scene and the kept objects, the frame loop, scene loads,
// instantiation and destruction, finds, per-world systems and timed sequences. World::Current()
// is the instance; World::Reset() replaces it by a fresh one (tests).
class World {
public:
    static World& Current();
    // Frees everything without running any step and starts a fresh, empty world.
    static void Reset();

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // ---- Frame loop ----
    // One frame of deltaTime seconds: drives Clock::SetFrame, then runs the phases in order (see
    // FramePhase). Ignored after Shutdown.
    void Step(float deltaTime);
    // One frame of 1 / TargetFrameRate seconds.
    void Step() { Step(TargetFrameTime()); }
    int TargetFrameRate() const { return targetFrameRate; }
    // Values below 1 mean the default, 60.
    void SetTargetFrameRate(int framesPerSecond);
    float TargetFrameTime() const { return 1.0f / static_cast<float>(targetFrameRate); }
    uint64_t FrameCount() const { return frameCount; }
    double Time() const { return time; }
    float DeltaTime() const { return deltaTime; }
    bool InFrame() const { return inFrame; }

    // ---- Quitting ----
    // Quits at the end of the current frame (at once outside a frame).
    void RequestQuit();
    bool QuitRequested() const { return quitRequested; }
    // Runs every destruction step, of the scene and of the kept objects, then frees everything.
    // Inside a frame it waits for the end of the frame (as RequestQuit).
    void Shutdown();
    bool HasShutDown() const { return shutDown; }

    // ---- Objects ----
    // A new empty object, active, as the last child of parent (or a root of the active scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Copies a template or a live object. Without a placement the copy keeps the original's local
    // position, rotation and scale under the parent; with one, they are its world position and
    // rotation. References inside the copied tree point to the copies. The creation steps of the
    // copy's active objects run before this returns; first-frame steps come in a later pass.
    GameObject& Instantiate(const Template& original, GameObject* parent = nullptr);
    GameObject& Instantiate(const Template& original, GameObject* parent, const Vector3& position, const Quaternion& rotation);
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, GameObject* parent, const Vector3& position,
                            const Quaternion& rotation);
    // Deferred to the destroy pass of this frame: destruction steps run then, and the objects are
    // freed after every destruction step of the frame. Destroying twice is harmless. From the call
    // on, the object's components get no further step but their destruction steps (so an object
    // destroyed during its creation gets no later steps) and their sequences no longer resume.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Moves the object's root into the kept objects, which survive scene loads.
    void KeepAcrossLoads(GameObject& object);

    // ---- Finds (the loaded scene, then the kept objects; hierarchy order) ----
    // An active object by name, or by a path of names from a root ("Canvas/Panel").
    GameObject* Find(std::string_view nameOrPath) const;
    // The first active object with the tag.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    // The first / every component of the type (derived types match) on active objects.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Visits objects in hierarchy order; inactive subtrees are skipped unless includeInactive.
    void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true) const;

    // ---- Scenes ----
    Scene& ActiveScene() { return *activeScene; }
    const std::string& ActiveSceneName() const { return activeScene->Name(); }
    Scene& KeptObjects() { return *keptScene; }
    // Requests a single scene load by engine name; it completes at the start of the next frame
    // (the last request of a frame wins). The old scene's destruction steps run before the new
    // scene's creation steps; during those the active scene is already the new one. An unknown
    // name or an unreadable file is logged and the current scene stays.
    void LoadScene(std::string name);
    bool HasPendingSceneLoad() const { return pendingScene.has_value(); }
    std::string PendingSceneName() const { return pendingScene.value_or(""); }
    void CancelPendingSceneLoad() { pendingScene.reset(); }
    // Completes a pending load now. Only outside a frame (tests and start-up); inside a frame
    // the load stays pending until the next frame starts.
    void FinishPendingSceneLoad();
    SceneTable& Scenes() { return sceneTable; }

    // ---- Systems ----
    // The world's one instance of T, created at first use. When T derives from FrameSystem it
    // runs every frame in T::Phase. Any other default-constructible type works as a per-world
    // service.
    template <typename T>
    T& System();
    template <typename T>
    T* FindSystem() const;
    using SystemId = uint64_t;
    // An ad-hoc step in a phase (tests, tools).
    SystemId AddSystem(FramePhase phase, std::function<void()> run, int order = 0);
    void RemoveSystem(SystemId id);

    // ---- Timed sequences ----
    SequenceHandle StartSequence(Component& owner, Sequence sequence);
    void StopSequence(SequenceHandle handle) { sequences.Stop(handle); }
    void StopAllSequences(Component& owner) { sequences.StopAllOf(owner); }
    bool IsSequenceRunning(SequenceHandle handle) const { return sequences.IsRunning(handle); }
    size_t RunningSequenceCount() const { return sequences.RunningCount(); }

    // ---- Changes (read by the trigger pass) ----
    ChangeLog& Changes() { return changes; }

    // ---- Used by GameObject and Transform ----
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnComponentEnabledChanged(Component& component);
    // Moves an object under a new parent (nullptr: a root of its scene).
    void Reparent(GameObject& object, GameObject* newParent);
    // The list that holds the object (its parent's children or its scene's roots); nullptr for
    // a template's root.
    static std::vector<std::unique_ptr<GameObject>>* SiblingsOf(GameObject& object);

private:
    struct SystemEntry {
        FramePhase phase;
        int order;
        uint64_t id;
        FrameSystem* system = nullptr;
        // Shared, so that the snapshot of a phase copies no function.
        std::shared_ptr<const std::function<void()>> run;
    };

    void Teardown();
    void CompletePendingSceneLoad();
    GameObject& AttachCopy(std::unique_ptr<GameObject> copy, GameObject* parent, const std::optional<Vector3>& position,
                           const std::optional<Quaternion>& rotation);
    void AdoptTree(GameObject& object, Scene& scene);
    void RefreshActivity(GameObject& object, bool parentActive, std::vector<GameObject*>& activated,
                         std::vector<GameObject*>& deactivated);
    void ActivateComponents(GameObject& object);
    void DeactivateComponents(GameObject& object);
    void CreateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);

    void RunFirstFramePass();
    void RunUpdatePass();
    void RunLateUpdatePass();
    void RunDestroyPass();
    void RunPhase(FramePhase phase);
    void RunDestructionSteps(GameObject& root);
    static void CollectTree(GameObject& object, std::vector<GameObject*>& tree);
    void RunDestructionSteps(Component& component);
    void FreeObjects(std::vector<GameObject*> objects);
    void ForgetComponent(Component& component);
    void UnloadScene(Scene& scene);
    void CompactLists();
    bool MayRun(const Component& component) const;
    void InsertSystem(SystemEntry entry);
    void Call(Component& component, void (Component::*hook)(), const char* hookName);

    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> keptScene;
    int nextSceneSerial = 1;
    std::optional<std::string> pendingScene;
    SceneTable sceneTable;

    std::vector<Component*> liveComponents;     // created, in creation order
    std::vector<Component*> pendingStart;       // created, first-frame step not run yet
    std::vector<Component*> startBatch;         // buffers of the first-frame pass
    std::vector<Component*> startWaiting;
    std::vector<GameObject*> pendingDestroyObjects;
    std::vector<Component*> pendingDestroyComponents;
    bool listsNeedCompaction = false;

    SequenceScheduler sequences;
    ChangeLog changes;

    // By each system type's id (see detail::SystemTypeId): found by index every frame.
    std::vector<std::shared_ptr<void>> systemInstances;
    std::vector<SystemEntry> systems;
    std::vector<SystemEntry> phaseSnapshot;  // the buffer of RunPhase's snapshot
    uint64_t nextSystemId = 1;

    int targetFrameRate = 60;
    uint64_t frameCount = 0;
    double time = 0;
    float deltaTime = 0;
    bool inFrame = false;
    bool quitRequested = false;
    bool shutDown = false;
};

// Shortcuts on the current world for game code.
GameObject& Instantiate(const Template& original, GameObject* parent = nullptr);
GameObject& Instantiate(const Template& original, GameObject* parent, const Vector3& position, const Quaternion& rotation);
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
GameObject& Instantiate(const GameObject& original, GameObject* parent, const Vector3& position, const Quaternion& rotation);
void Destroy(GameObject& object);
void Destroy(Component& component);

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(
        [&found](GameObject& object) {
            if (!found) found = object.GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject(
        [&found](GameObject& object) {
            for (T* component : object.GetComponents<T>()) found.push_back(component);
        },
        includeInactive);
    return found;
}

namespace detail {
template <typename T, typename = void>
struct SystemOrder {
    static constexpr int value = 0;
};
template <typename T>
struct SystemOrder<T, std::void_t<decltype(T::Order)>> {
    static constexpr int value = T::Order;
};

// A small number per system type, given at its first use in the process: systems are looked up
// many times a frame, and a map keyed by type compares type names.
size_t NextSystemTypeId();
template <typename T>
size_t SystemTypeId() {
    static const size_t id = NextSystemTypeId();
    return id;
}
}  // namespace detail

template <typename T>
T& World::System() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto instance = std::make_shared<T>();
    T& system = *instance;
    const size_t id = detail::SystemTypeId<T>();
    if (systemInstances.size() <= id) systemInstances.resize(id + 1);
    systemInstances[id] = instance;
    if constexpr (std::is_base_of_v<FrameSystem, T>) {
        InsertSystem(SystemEntry{T::Phase, detail::SystemOrder<T>::value, nextSystemId++, &system, nullptr});
    }
    return system;
}

template <typename T>
T* World::FindSystem() const {
    const size_t id = detail::SystemTypeId<T>();
    return id < systemInstances.size() ? static_cast<T*>(systemInstances[id].get()) : nullptr;
}

}  // namespace Engine
