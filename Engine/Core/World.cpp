/*
 * Runs the game's object world: it owns the active scene and the kept scene, steps them frame by
 * frame, and calls the components' hooks. Step fixes the order of a frame, from a pending scene
 * load through starts, updates, sequences and destruction to rendering. Creation, reparenting and
 * activation take effect at once, whereas Destroy and LoadScene only record a request that a later
 * step carries out. That delay lets the passes hold bare component pointers while hooks run.
 * Before memory is freed, sequences are stopped and the working lists are purged of components
 * about to go.
 */
#include "Engine/Core/World.h"

#include "Engine/Core/HookCall.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/ObjectCloner.h"
#include "Engine/Core/SceneFile.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/SaveWriter.h"

#include <algorithm>
#include <atomic>
#include <exception>

namespace Engine {

// Ids count up from 0 in the order of the calls. The counter belongs to the process, not to a
// world, so World::Reset does not restart it; being atomic, it gives two threads different ids.
size_t detail::NextSystemTypeId() {
    static std::atomic<size_t> next{0};
    return next++;
}

namespace {

constexpr const char* KeptSceneName = "KeptAcrossLoads";
// Destruction steps may create objects in a scene being unloaded; after this many rounds the
// rest is freed without steps.
constexpr int MaxUnloadRounds = 8;

// A function-local static is built on first use, so the slot is ready even when other static
// initialisers ask for the world.
std::unique_ptr<World>& CurrentSlot() {
    static std::unique_ptr<World> current;
    return current;
}

}  // namespace

// Creates the world on demand. The slot stays empty until the World constructor returns, so code
// run by that constructor must not call Current(), or it would start building another world.
World& World::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = std::make_unique<World>();
    return *slot;
}

void World::Reset() {
    auto& slot = CurrentSlot();
    // Torn down while still current, so that destructors asking for the world find this one.
    if (slot) slot->Teardown();
    // The slot becomes empty before the old world is deleted. Its destructor calls Teardown again,
    // which by then finds the lists already cleared.
    slot.reset();
    Layers::Reset();
    SortingLayers::Reset();
    slot = std::make_unique<World>();
}

World::World() {
    // Both scenes exist from the start, so the rest of the code uses activeScene and keptScene
    // without null checks. A scene load replaces the first and leaves the second alone.
    activeScene = std::make_unique<Scene>("", "", nextSceneSerial++, false);
    keptScene = std::make_unique<Scene>(KeptSceneName, "", nextSceneSerial++, true);
    Clock::SetFrame(0, 0);
}

World::~World() { Teardown(); }

// Frees everything without calling OnDisable or OnDestroy itself; Shutdown is the path that runs
// those steps. Calling it twice does no harm, which Reset relies on.
void World::Teardown() {
    // Coroutine frames refer to their components: they go first, then the objects, then the
    // systems (components may unregister from systems while being freed).
    sequences.Clear();
    // These lists hold bare pointers into the object trees, so they are emptied before the roots
    // that own the objects.
    liveComponents.clear();
    pendingStart.clear();
    pendingDestroyObjects.clear();
    pendingDestroyComponents.clear();
    activeScene->roots.clear();
    keptScene->roots.clear();
    systems.clear();
    // The systems made last go first.
    while (!systemInstances.empty()) systemInstances.pop_back();
}

// ---------------------------------------------------------------- frame loop

void World::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond >= 1 ? framesPerSecond : 60; }

void World::Step(float frameTime) {
    if (shutDown) return;
    // While this is set, RequestQuit and Shutdown only leave a note and FinishPendingSceneLoad
    // does nothing, so no hook can free the scene beneath the running pass.
    inFrame = true;
    ++frameCount;
    deltaTime = frameTime;
    // Summed as a double: at 100000 seconds neighbouring float values lie about 0.008 apart, half
    // of a 1/60 second frame, and the clock would advance unevenly.
    time += static_cast<double>(frameTime);
    Clock::SetFrame(time, deltaTime);

    // Loading comes before the start pass, so components of the new scene get OnStart and their
    // first OnUpdate in this same frame.
    if (pendingScene) CompletePendingSceneLoad();
    RunFirstFramePass();
    RunPhase(FramePhase::Physics);
    RunPhase(FramePhase::PointerInput);
    RunUpdatePass();
    // The filter does not look at enabled, so it lets the sequence of a disabled component go on
    // as long as its object is active.
    sequences.RunFrame(frameCount, time, [this](const Component& component) { return MayRun(component); });
    RunPhase(FramePhase::Animators);
    RunPhase(FramePhase::Tweens);
    RunLateUpdatePass();
    // Objects destroyed during the updates are gone before the Render phase sees the scene.
    RunDestroyPass();
    RunPhase(FramePhase::Render);
    // What the frame saved is written off the main thread, each file once.
    if (SaveWriter* writer = SaveWriter::Existing()) writer->EndFrame();
    inFrame = false;
    // Must follow the clearing of inFrame; otherwise Shutdown would merely set quitRequested again
    // and return.
    if (quitRequested) Shutdown();
}

// Leaves out enabled on purpose of its callers: the update and start passes test that flag
// themselves, and sequences run without it.
bool World::MayRun(const Component& component) const {
    return component.gameObject && component.gameObject->activeInHierarchy && !component.IsDestroying() && !component.freeing;
}

// The hooks called every frame avoid a std::function per call.
void World::Call(Component& component, void (Component::*hook)(), const char* hookName) {
    CallHook(component, hookName, [&component, hook] { (component.*hook)(); });
}

// Repeats in rounds, so a component created by another's OnStart also starts this frame. If A's
// OnStart creates B, round one starts A and round two starts B. A round that starts nothing ends
// the loop, even if disabled components are still waiting.
void World::RunFirstFramePass() {
    bool progressed = true;
    // The three lists swap their buffers, so that components left waiting (disabled, or on
    // inactive objects) cost no allocation frame after frame.
    while (progressed && !pendingStart.empty()) {
        progressed = false;
        startBatch.swap(pendingStart);
        pendingStart.clear();
        startWaiting.clear();
        for (Component* component : startBatch) {
            // Such entries are dropped from the list, while those below that merely cannot run yet
            // are carried over to a later round.
            if (component->freeing || component->started) continue;
            if (!component->enabled || !MayRun(*component)) {
                startWaiting.push_back(component);
                continue;
            }
            // Set before the hook, so the component already counts as started for anything OnStart
            // sets off.
            component->started = true;
            progressed = true;
            Call(*component, &Component::OnStart, "OnStart");
        }
        startBatch.clear();
        // Those still waiting keep their place before the ones created during this round.
        startWaiting.insert(startWaiting.end(), pendingStart.begin(), pendingStart.end());
        pendingStart.swap(startWaiting);
    }
}

void World::RunUpdatePass() {
    // Components created during the pass have not started and wait for the next frame.
    const size_t count = liveComponents.size();
    // Walks by index because a hook may create components, and the growing list can move its
    // buffer. Entries do not disappear during the pass, since Destroy only queues.
    for (size_t i = 0; i < count; ++i) {
        Component* component = liveComponents[i];
        // Checked at each component's turn, so one that an earlier OnUpdate disabled, deactivated
        // or destroyed is skipped in this very pass.
        if (component->started && component->enabled && MayRun(*component)) Call(*component, &Component::OnUpdate, "OnUpdate");
    }
}

void World::RunLateUpdatePass() {
    // The size is read afresh and may include components created during the update pass; they have
    // not started, so the test below skips them.
    const size_t count = liveComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = liveComponents[i];
        if (component->started && component->enabled && MayRun(*component)) {
            Call(*component, &Component::OnLateUpdate, "OnLateUpdate");
        }
    }
}

void World::RunPhase(FramePhase phase) {
    // A snapshot, so that systems may add or remove systems; its buffer is kept for the next phase.
    std::vector<SystemEntry> snapshot = std::move(phaseSnapshot);
    snapshot.clear();
    for (const auto& entry : systems) {
        if (entry.phase == phase) snapshot.push_back(entry);
    }
    // The snapshot settles who runs: a function removed by an earlier system still runs this once,
    // its copy keeping it alive, and one added now waits for the phase's next run.
    for (const auto& entry : snapshot) {
        // Caught per entry, so one failing system does not keep the others of the phase from
        // running.
        try {
            if (entry.system) {
                entry.system->Run(*this);
            } else if (entry.run) {
                (*entry.run)();
            }
        } catch (const std::exception& e) {
            Log::Error("A frame system threw: {0}", e.what());
        } catch (...) {
            Log::Error("A frame system threw an unknown exception");
        }
    }
    snapshot.clear();
    phaseSnapshot = std::move(snapshot);
}

// Keeps the list sorted by phase, then by order. The search stops at the first strictly greater
// entry, so equals stay in the order they were added: a new 0 put into 0, 10 gives 0, new 0, 10.
void World::InsertSystem(SystemEntry entry) {
    auto position = std::find_if(systems.begin(), systems.end(), [&entry](const SystemEntry& existing) {
        return existing.phase > entry.phase || (existing.phase == entry.phase && existing.order > entry.order);
    });
    systems.insert(position, std::move(entry));
}

World::SystemId World::AddSystem(FramePhase phase, std::function<void()> run, int order) {
    const SystemId id = nextSystemId++;
    // The function sits behind a shared pointer, so the snapshot that RunPhase takes copies a
    // pointer rather than the function and its captures.
    InsertSystem(SystemEntry{phase, order, id, nullptr, std::make_shared<const std::function<void()>>(std::move(run))});
    return id;
}

void World::RemoveSystem(SystemId id) {
    // Entries that carry a system object are left alone even if the id matches; an unknown id
    // changes nothing.
    systems.erase(std::remove_if(systems.begin(), systems.end(), [id](const SystemEntry& entry) { return entry.id == id && !entry.system; }),
                  systems.end());
}

// ---------------------------------------------------------------- quitting

void World::RequestQuit() {
    quitRequested = true;
    // Outside a frame there is no Step about to finish the request, so the shutdown happens
    // immediately.
    if (!inFrame) Shutdown();
}

void World::Shutdown() {
    if (shutDown) return;
    if (inFrame) {
        quitRequested = true;
        return;
    }
    // OnDestroy may create new objects, hence the repeated rounds; the limit ends a chain in which
    // each destroyed object makes another.
    for (int round = 0; round < MaxUnloadRounds && (activeScene->RootCount() || keptScene->RootCount()); ++round) {
        for (GameObject* root : activeScene->Roots()) Destroy(*root);
        for (GameObject* root : keptScene->Roots()) Destroy(*root);
        RunDestroyPass();
    }
    // Objects left after the last round are freed without steps. Sequences and lists go first
    // because they refer to components inside those roots.
    sequences.Clear();
    liveComponents.clear();
    pendingStart.clear();
    activeScene->roots.clear();
    keptScene->roots.clear();
    // From here on Step returns at once and a second Shutdown does nothing.
    shutDown = true;
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    // A parent from a template or another world is refused, but the object is still created, at
    // the root of the active scene, so callers get a valid reference.
    if (parent && parent->world != this) {
        Log::Error("Cannot create \"{0}\" under \"{1}\", which is not a scene object", name, parent->Name());
        parent = nullptr;
    }
    std::unique_ptr<GameObject> object(new GameObject(this, std::move(name)));
    GameObject& created = *object;
    created.parent = parent;
    // The scene follows the parent, so a child created under a kept object also survives scene
    // loads.
    created.scene = parent ? parent->scene : activeScene.get();
    created.activeInHierarchy = created.activeSelf && (!parent || parent->activeInHierarchy);
    if (parent) {
        parent->children.push_back(std::move(object));
    } else {
        activeScene->roots.push_back(std::move(object));
    }
    return created;
}

GameObject& World::Instantiate(const Template& original, GameObject* parent) {
    // No position or rotation is passed, so the copy keeps the transform values it was cloned
    // with.
    return AttachCopy(ObjectCloner::Clone(original.Root()), parent, std::nullopt, std::nullopt);
}

GameObject& World::Instantiate(const Template& original, GameObject* parent, const Vector3& position, const Quaternion& rotation) {
    return AttachCopy(ObjectCloner::Clone(original.Root()), parent, position, rotation);
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    return AttachCopy(ObjectCloner::Clone(original), parent, std::nullopt, std::nullopt);
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent, const Vector3& position,
                               const Quaternion& rotation) {
    return AttachCopy(ObjectCloner::Clone(original), parent, position, rotation);
}

// Marks the whole tree inactive whatever its activeSelf flags say. The OnActiveChanged call that
// follows then sees a real change on each object that should be active and runs its creation
// steps; without this, RefreshActivity could find no difference and skip them.
void World::AdoptTree(GameObject& object, Scene& scene) {
    object.world = this;
    object.scene = &scene;
    object.activeInHierarchy = false;
    for (auto& child : object.children) AdoptTree(*child, scene);
}

GameObject& World::AttachCopy(std::unique_ptr<GameObject> copy, GameObject* parent, const std::optional<Vector3>& position,
                              const std::optional<Quaternion>& rotation) {
    if (parent && parent->world != this) {
        Log::Error("Cannot instantiate under \"{0}\", which is not a scene object", parent->Name());
        parent = nullptr;
    }
    GameObject& root = *copy;
    AdoptTree(root, parent ? *parent->scene : *activeScene);
    root.parent = parent;
    if (parent) {
        parent->children.push_back(std::move(copy));
    } else {
        activeScene->roots.push_back(std::move(copy));
    }
    // Placed before activation, so OnCreate and OnEnable already see the requested position and
    // rotation.
    if (position) root.transform.SetPosition(*position);
    if (rotation) root.transform.SetRotation(*rotation);
    // The hooks run inside this call: if the copy is active, OnCreate has run for its components
    // before Instantiate returns, whereas OnStart waits for the start pass.
    OnActiveChanged(root);
    return root;
}

// Marks and queues; the object stays in memory until RunDestroyPass. The flag also keeps a
// repeated call from queuing it twice, which would free it twice.
void World::Destroy(GameObject& object) {
    if (object.world != this) {
        Log::Error("Cannot destroy \"{0}\": it is a template object", object.Name());
        return;
    }
    if (object.destroying) return;
    object.destroying = true;
    changes.NoteStructure();
    pendingDestroyObjects.push_back(&object);
}

void World::Destroy(Component& component) {
    if (!component.gameObject || component.gameObject->world != this) {
        Log::Error("Cannot destroy a component of a template object");
        return;
    }
    if (component.destroying) return;
    component.destroying = true;
    changes.NoteStructure();
    pendingDestroyComponents.push_back(&component);
}

void World::KeepAcrossLoads(GameObject& object) {
    if (object.world != this) return;
    // Keeping works on whole trees: passing a child moves its root and everything below it.
    GameObject& root = object.transform.Root().GetGameObject();
    if (root.scene == keptScene.get()) return;
    auto& roots = root.scene->roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&root](const auto& candidate) { return candidate.get() == &root; });
    if (it == roots.end()) return;
    std::unique_ptr<GameObject> moved = std::move(*it);
    roots.erase(it);
    keptScene->roots.push_back(std::move(moved));
    // The function captures itself by reference to recurse, so it may be used only while this call
    // is running.
    std::function<void(GameObject&)> setScene = [this, &setScene](GameObject& current) {
        current.scene = keptScene.get();
        for (auto& child : current.children) setScene(*child);
    };
    setScene(root);
}

// Finds the vector that owns the object: the parent's children, or the scene's roots for a
// top-level object. Null means neither exists, and callers then leave the object where it is.
std::vector<std::unique_ptr<GameObject>>* World::SiblingsOf(GameObject& object) {
    if (object.parent) return &object.parent->children;
    if (object.scene) return &object.scene->roots;
    return nullptr;
}

// Moves ownership between sibling lists without moving the object in memory, so pointers to it
// stay valid. It lands last among its new siblings, even under the same parent. newParent must not
// be the object or lie below it, or the tree would own itself.
void World::Reparent(GameObject& object, GameObject* newParent) {
    auto* siblings = SiblingsOf(object);
    if (!siblings) return;
    auto it = std::find_if(siblings->begin(), siblings->end(), [&object](const auto& candidate) { return candidate.get() == &object; });
    if (it == siblings->end()) return;
    std::unique_ptr<GameObject> moved = std::move(*it);
    siblings->erase(it);
    // Detaching to the root keeps the current scene, so an object taken out of a kept tree remains
    // kept.
    Scene* scene = newParent ? newParent->scene : object.scene;
    object.parent = newParent;
    if (newParent) {
        newParent->children.push_back(std::move(moved));
    } else {
        scene->roots.push_back(std::move(moved));
    }
    changes.NoteReparent();
    if (object.scene != scene) {
        std::function<void(GameObject&)> setScene = [scene, &setScene](GameObject& current) {
            current.scene = scene;
            for (auto& child : current.children) setScene(*child);
        };
        setScene(object);
    }
    OnActiveChanged(object);
}

// ---------------------------------------------------------------- component steps

void World::OnComponentAdded(Component& component) {
    changes.NoteStructure();
    GameObject& object = *component.gameObject;
    // On an inactive object the component just waits; ActivateComponents creates it when the
    // object first becomes active.
    if (!object.activeInHierarchy || object.IsDestroying()) return;
    CreateComponent(component);
    // Tested again because OnCreate may have disabled the component, deactivated the object or
    // destroyed either.
    if (component.enabled && object.activeInHierarchy && !component.IsDestroying()) EnableComponent(component);
}

// The flag and both lists are set before the hook. OnCreate therefore runs once, and a component
// whose OnCreate adds another stands ahead of it in start and update order.
void World::CreateComponent(Component& component) {
    if (component.created) return;
    component.created = true;
    liveComponents.push_back(&component);
    pendingStart.push_back(&component);
    Call(component, &Component::OnCreate, "OnCreate");
}

// The live flag pairs the hooks: OnEnable and OnDisable alternate however often activity changes.
// Set before the call, it lets an OnEnable that disables its own component get the matching
// OnDisable.
void World::EnableComponent(Component& component) {
    if (component.live) return;
    component.live = true;
    Call(component, &Component::OnEnable, "OnEnable");
}

void World::DisableComponent(Component& component) {
    if (!component.live) return;
    component.live = false;
    Call(component, &Component::OnDisable, "OnDisable");
}

void World::OnComponentEnabledChanged(Component& component) {
    changes.NoteStructure();
    // Before creation the enabled flag is merely stored and ActivateComponents reads it later;
    // during destruction it can no longer wake the component.
    if (!component.created || component.freeing) return;
    if (component.enabled) {
        if (component.gameObject->activeInHierarchy && !component.IsDestroying()) EnableComponent(component);
    } else {
        DisableComponent(component);
    }
}

void World::RefreshActivity(GameObject& object, bool parentActive, std::vector<GameObject*>& activated,
                            std::vector<GameObject*>& deactivated) {
    // Active means that the object and its ancestors are all switched on: an object with
    // activeSelf true under an inactive parent stays inactive.
    const bool active = parentActive && object.activeSelf;
    if (active != object.activeInHierarchy) {
        object.activeInHierarchy = active;
        (active ? activated : deactivated).push_back(&object);
    } else if (!active) {
        return;  // an inactive subtree stays inactive
    }
    // Only flags and lists change in this walk. Hooks run after it, so they find the activity of
    // the whole tree settled.
    for (size_t i = 0; i < object.children.size(); ++i) RefreshActivity(*object.children[i], active, activated, deactivated);
}

// The common route for switching activity, attaching copies, reparenting and loading files.
// Sequences stop before OnDisable runs, and deactivation comes before activation. The lists are
// filled from the top down, so a parent's components are handled before its children's.
void World::OnActiveChanged(GameObject& object) {
    changes.NoteStructure();
    std::vector<GameObject*> activated;
    std::vector<GameObject*> deactivated;
    RefreshActivity(object, !object.parent || object.parent->activeInHierarchy, activated, deactivated);
    if (!deactivated.empty()) {
        // Sequences end with deactivation and are not restarted on reactivation.
        sequences.StopWhere([](const Component& owner) { return !owner.gameObject->activeInHierarchy; });
        for (GameObject* inactive : deactivated) DeactivateComponents(*inactive);
    }
    for (GameObject* active : activated) ActivateComponents(*active);
}

void World::ActivateComponents(GameObject& object) {
    for (Component* component : object.Components()) {
        // Asked before each component, since the hook of the previous one may have deactivated or
        // destroyed the object.
        if (!object.activeInHierarchy || object.IsDestroying()) return;
        if (component->freeing) continue;
        // Creation happens on the first activation alone; later ones go straight to OnEnable.
        if (!component->created) CreateComponent(*component);
        if (component->IsDestroying()) continue;
        if (component->enabled && object.activeInHierarchy) EnableComponent(*component);
    }
}

void World::DeactivateComponents(GameObject& object) {
    for (Component* component : object.Components()) DisableComponent(*component);
}

// ---------------------------------------------------------------- destruction

void World::RunDestructionSteps(Component& component) {
    if (component.freeing) return;
    // Set first, so a nested call returns early and a change of enabled inside the hooks cannot
    // bring the component back to life.
    component.freeing = true;
    DisableComponent(component);
    // OnDestroy answers OnCreate: a component whose object was never active gets neither.
    if (component.created) Call(component, &Component::OnDestroy, "OnDestroy");
}

void World::RunDestructionSteps(GameObject& root) {
    // The tree is listed before any step runs, so that no step can hide an object from the walk
    // by reordering children; objects created under the tree meanwhile are walked in a later round.
    std::vector<GameObject*> tree;
    // Walks again until a whole pass finds nothing new. If an OnDestroy adds a child with a
    // component, the second walk runs its steps and the third ends the loop.
    for (bool ranSteps = true; ranSteps;) {
        ranSteps = false;
        tree.clear();
        CollectTree(root, tree);
        for (GameObject* object : tree) {
            for (Component* component : object->Components()) {
                if (component->freeing) continue;
                RunDestructionSteps(*component);
                ranSteps = true;
            }
        }
    }
}

void World::CollectTree(GameObject& object, std::vector<GameObject*>& tree) {
    tree.push_back(&object);
    for (const auto& child : object.children) CollectTree(*child, tree);
}

// Works in two stages: it runs steps until both queues stay empty, then frees what it gathered.
// During the steps, hooks can thus still reach other objects destroyed in the same frame.
void World::RunDestroyPass() {
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    // Destruction steps may destroy more; every step of the frame runs before anything is freed.
    while (!pendingDestroyObjects.empty() || !pendingDestroyComponents.empty()) {
        // Taken out of the member first, so a Destroy call from a hook fills a fresh queue instead
        // of changing the batch being walked.
        std::vector<Component*> componentBatch = std::move(pendingDestroyComponents);
        pendingDestroyComponents.clear();
        for (Component* component : componentBatch) {
            if (component->gameObject->IsDestroying()) continue;  // handled with its object
            RunDestructionSteps(*component);
            components.push_back(component);
        }
        std::vector<GameObject*> objectBatch = std::move(pendingDestroyObjects);
        pendingDestroyObjects.clear();
        for (GameObject* object : objectBatch) {
            RunDestructionSteps(*object);
            objects.push_back(object);
        }
    }
    if (objects.empty() && components.empty()) return;
    FreeObjects(std::move(objects));
    // Components whose object was destroyed after them were freed with it.
    std::vector<std::unique_ptr<Component>> graveyard;
    for (Component* component : components) {
        if (component->gameObject->IsDestroying()) continue;
        auto& owned = component->gameObject->components;
        auto it = std::find_if(owned.begin(), owned.end(), [component](const auto& candidate) { return candidate.get() == component; });
        if (it == owned.end()) continue;
        // Ownership leaves the object's list first and the destructors run at the clear below,
        // after sequences and working lists have let go of the component.
        graveyard.push_back(std::move(*it));
        owned.erase(it);
    }
    if (!graveyard.empty()) {
        sequences.StopWhere([](const Component& owner) { return owner.freeing; });
        CompactLists();
        graveyard.clear();
    }
}

void World::FreeObjects(std::vector<GameObject*> objects) {
    if (objects.empty()) return;
    changes.NoteStructure();
    // Marks each component below, including those whose steps never ran, because the sequence
    // filter and CompactLists both go by this flag.
    std::function<void(GameObject&)> markFreeing = [&markFreeing](GameObject& object) {
        for (auto& component : object.components) component->freeing = true;
        for (auto& child : object.children) markFreeing(*child);
    };
    std::vector<GameObject*> roots;
    for (GameObject* object : objects) {
        // An object under another destroyed one is freed with it.
        if (object->parent && object->parent->IsDestroying()) continue;
        markFreeing(*object);
        roots.push_back(object);
    }
    sequences.StopWhere([](const Component& owner) { return owner.freeing; });
    CompactLists();
    // Trees are first detached from all their owners and then freed together, so a destructor
    // walking the scene does not meet a half-removed object.
    std::vector<std::unique_ptr<GameObject>> graveyard;
    for (GameObject* object : roots) {
        auto* siblings = SiblingsOf(*object);
        if (!siblings) continue;
        auto it = std::find_if(siblings->begin(), siblings->end(), [object](const auto& candidate) { return candidate.get() == object; });
        if (it == siblings->end()) continue;
        graveyard.push_back(std::move(*it));
        siblings->erase(it);
    }
    graveyard.clear();
}

// Reads the flag through each pointer, so it must run while the components still exist. The
// remaining ones keep their relative order, and with it the order of updates.
void World::CompactLists() {
    auto freeing = [](const Component* component) { return component->freeing; };
    liveComponents.erase(std::remove_if(liveComponents.begin(), liveComponents.end(), freeing), liveComponents.end());
    pendingStart.erase(std::remove_if(pendingStart.begin(), pendingStart.end(), freeing), pendingStart.end());
}

// ---------------------------------------------------------------- finds

namespace {

// A plain recursion: the pointer's hover test walks the objects every frame, and a recursive
// std::function would allocate each time.
void VisitTree(GameObject& object, const std::function<void(GameObject&)>& visit, bool includeInactive) {
    // An inactive object hides its whole subtree, so its descendants need no test of their own.
    if (!includeInactive && !object.ActiveInHierarchy()) return;
    visit(object);
    const Transform& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) VisitTree(transform.GetChild(i).GetGameObject(), visit, includeInactive);
}

}  // namespace

void World::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    // The active scene comes first, which decides the winner when both scenes hold a match for
    // Find or FindWithTag.
    for (const Scene* scene : {activeScene.get(), keptScene.get()}) {
        for (size_t i = 0; i < scene->roots.size(); ++i) VisitTree(*scene->roots[i], visit, includeInactive);
    }
}

GameObject* World::Find(std::string_view nameOrPath) const {
    GameObject* found = nullptr;
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // Splits at the first slash: "Canvas/Panel/Title" looks for roots named "Canvas" and asks
        // each for "Panel/Title". Several roots may share the name, so the search goes on until
        // one has an active match.
        const std::string_view rootName = nameOrPath.substr(0, slash);
        const std::string_view rest = nameOrPath.substr(slash + 1);
        for (const Scene* scene : {activeScene.get(), keptScene.get()}) {
            for (const auto& root : scene->roots) {
                if (root->Name() != rootName) continue;
                if (Transform* child = root->transform.Find(rest); child && child->GetGameObject().activeInHierarchy) {
                    return &child->GetGameObject();
                }
            }
        }
        return nullptr;
    }
    ForEachObject(
        [&](GameObject& object) {
            // Keeps the first match in depth-first order; the walk itself still visits the
            // remaining active objects.
            if (!found && object.Name() == nameOrPath) found = &object;
        },
        false);
    return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& object) {
            if (!found && object.CompareTag(tag)) found = &object;
        },
        false);
    return found;
}

std::vector<GameObject*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachObject(
        [&](GameObject& object) {
            if (object.CompareTag(tag)) found.push_back(&object);
        },
        false);
    return found;
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(std::string name) { pendingScene = std::move(name); }

// Each round destroys the current roots and runs the full destroy pass, so objects created by
// hooks fall to the next round. The pass also handles objects queued from the kept scene.
void World::UnloadScene(Scene& scene) {
    for (int round = 0; round < MaxUnloadRounds && scene.RootCount(); ++round) {
        for (GameObject* root : scene.Roots()) Destroy(*root);
        RunDestroyPass();
    }
    if (scene.RootCount()) {
        Log::Error("Scene \"{0}\" kept creating objects while it was unloaded; the rest is freed without steps", scene.Name());
        std::vector<GameObject*> rest = scene.Roots();
        // Flagged directly, because Destroy would queue the roots and lead to their steps being
        // run.
        for (GameObject* root : rest) root->destroying = true;
        FreeObjects(rest);
    }
}

void World::FinishPendingSceneLoad() {
    // Lets code outside a frame have the load at once; during a frame the request waits for the
    // next Step.
    if (!inFrame) CompletePendingSceneLoad();
}

void World::CompletePendingSceneLoad() {
    if (!pendingScene) return;
    const std::string name = std::move(*pendingScene);
    // Cleared before any hook or builder runs, so a LoadScene call made by one of them stands as a
    // new request and is not lost.
    pendingScene.reset();

    const SceneTable::Builder* builder = sceneTable.BuilderOf(name);
    // A builder takes precedence over a file path. The lookup and the file reading come before the
    // unload, so a failed load leaves the current scene running.
    const std::optional<std::string> path = builder ? std::nullopt : sceneTable.PathOf(name);
    if (!builder && !path) {
        Log::Error("Cannot load scene \"{0}\": it is not in the scene table", name);
        return;
    }
    std::optional<SceneFile::Result> file;
    if (path) {
        file = SceneFile::ReadResource(*path);
        if (!file) {
            Log::Error("Cannot load scene \"{0}\": its file \"{1}\" could not be read", name, *path);
            return;
        }
    }
    // Copied: the builder may register scenes while it runs.
    const SceneTable::Builder build = builder ? *builder : SceneTable::Builder();

    UnloadScene(*activeScene);
    // The old scene is empty by now. Installing the new one before building makes it the place
    // where CreateObject puts root objects.
    activeScene = std::make_unique<Scene>(name, path.value_or(""), nextSceneSerial++, false);
    if (file) {
        activeScene->fileErrors = std::move(file->errors);
        std::vector<GameObject*> roots;
        for (auto& root : file->roots) {
            AdoptTree(*root, *activeScene);
            roots.push_back(root.get());
            activeScene->roots.push_back(std::move(root));
        }
        // Every object is in place before the first creation step runs.
        for (GameObject* root : roots) OnActiveChanged(*root);
    }
    // Empty for a scene read from a file, so this runs for builder scenes alone.
    if (build) build(*this);
}

// Refusals return an empty handle instead of throwing. An inactive owner is refused because
// deactivation ends sequences, so one started now would break that rule; a disabled component is
// accepted.
SequenceHandle World::StartSequence(Component& owner, Sequence sequence) {
    if (!owner.gameObject || owner.gameObject->world != this) {
        Log::Error("Cannot start a timed sequence on a component that is not in the world");
        return {};
    }
    if (owner.IsDestroying() || owner.freeing) return {};
    if (!owner.gameObject->activeInHierarchy) {
        Log::Warning("Cannot start a timed sequence on {0}: \"{1}\" is inactive", owner.TypeName(), owner.gameObject->Name());
        return {};
    }
    return sequences.Start(owner, std::move(sequence));
}

// ---------------------------------------------------------------- shortcuts

GameObject& Instantiate(const Template& original, GameObject* parent) { return World::Current().Instantiate(original, parent); }
GameObject& Instantiate(const Template& original, GameObject* parent, const Vector3& position, const Quaternion& rotation) {
    return World::Current().Instantiate(original, parent, position, rotation);
}
GameObject& Instantiate(const GameObject& original, GameObject* parent) { return World::Current().Instantiate(original, parent); }
GameObject& Instantiate(const GameObject& original, GameObject* parent, const Vector3& position, const Quaternion& rotation) {
    return World::Current().Instantiate(original, parent, position, rotation);
}
// The shortcuts use the current world, so an object belonging to a template is logged and left
// alone, as in the member function.
void Destroy(GameObject& object) { World::Current().Destroy(object); }
void Destroy(Component& component) { World::Current().Destroy(component); }

}  // namespace Engine
