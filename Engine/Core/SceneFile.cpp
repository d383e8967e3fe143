/*
 * Turns scene JSON into object trees. Read checks the outer shape, then one reader builds each
 * root entry recursively, as a new object or a clone of a template, and applies an instance's
 * overrides once the rest of its entry is done. References found in fields are queued until every
 * root exists, since they may name an object later in the file, and hierarchy activity is computed
 * last. The reader's current object path and field stack label the errors, so each step has to
 * keep them in line with what it is reading. A bad value is logged and counted, and reading goes
 * on.
 */
#include "Engine/Core/SceneFile.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace Engine {

// Reads one file: keeps the place being read (object path, component, field path) for error
// messages, and the object ids and references to resolve at the end.
class SceneFileReader : public FieldReadContext {
public:
    explicit SceneFileReader(std::string_view fileName) : fileName(fileName) {}

    // The message is labelled with the current object and field, so callers push the field before
    // reporting.
    void Error(std::string_view message) override {
        ++errorCount;
        Log::Error("{0}: {1}: {2}", fileName, Where(), message);
    }
    void PushField(std::string_view name) override { fieldPath.emplace_back(name); }
    void PopField() override {
        if (!fieldPath.empty()) fieldPath.pop_back();
    }
    void DeferReference(std::string reference,
                        std::function<std::string(GameObject&, std::string_view)> resolve) override {
        // The place is captured now because the paths will have moved on by the time the reference
        // is resolved.
        deferred.push_back({std::move(reference), std::move(resolve), Where()});
    }

    std::unique_ptr<GameObject> ReadObject(const Json& json, const std::string& parentPath);
    void ResolveReferences();
    static void RefreshActivity(GameObject& object, bool parentActive);

    int errorCount = 0;
    // File ids of template instances only, each with the root object of its instance.
    InstanceIds instanceIds;
    // For an instance's object, the ids that can be used in paths inside it. CloneWithIds receives
    // this map to fill and FindBelow reads it.
    InstanceScopes scopes;

private:
    // A reference waiting for the whole file. `resolve` returns a problem text, or an empty string
    // on success.
    struct Deferred {
        std::string reference;
        std::function<std::string(GameObject&, std::string_view)> resolve;
        std::string where;
    };

    std::string Where() const {
        std::string where = "object \"" + objectPath + "\"";
        if (!fieldPath.empty()) {
            std::string field;
            // Parts carry their own separators, so "transform" and ".position" join to
            // "transform.position". A dot left at the very front is dropped.
            for (const auto& part : fieldPath) field += part;
            if (!field.empty() && field.front() == '.') field.erase(0, 1);
            where += ", field \"" + field + "\"";
        }
        return where;
    }

    // For queued references, whose place was recorded earlier and no longer matches the current
    // paths.
    void ErrorAt(const std::string& where, std::string_view message) {
        ++errorCount;
        Log::Error("{0}: {1}: {2}", fileName, where, message);
    }

    void ReadTransform(GameObject& object, const Json& json);
    // On an instance (`onInstance`), a component whose type the object has sets that one's fields.
    void ReadComponents(GameObject& object, const Json& json, bool onInstance);
    void ReadComponent(GameObject& object, const Json& json, size_t index, bool onInstance);
    void ReadOverrides(GameObject& instance, const Json& json);
    // The object at a path below `start`, or nullptr with `problem` set.
    GameObject* FindBelow(GameObject& start, std::string_view path, std::string& problem) const;

    std::string fileName;
    // Names joined by slashes, such as "Room/Door". Whoever descends into another object puts the
    // old path back afterwards.
    std::string objectPath;
    std::vector<std::string> fieldPath;
    // Non-owning pointers into the trees being built. ReadObject gives up on an entry only before
    // recording its id, so no entry here points to a dropped object.
    std::unordered_map<std::string, GameObject*> ids;
    std::vector<Deferred> deferred;
};

// Builds one entry with everything below it. Returns null when the entry is not an object or its
// template cannot be loaded, and then its children are not read either.
std::unique_ptr<GameObject> SceneFileReader::ReadObject(const Json& json, const std::string& parentPath) {
    const std::string name = json.is_object() && json.contains("name") && json["name"].is_string()
                                 ? json["name"].get<std::string>()
                                 : std::string("GameObject");
    objectPath = parentPath.empty() ? name : parentPath + "/" + name;
    fieldPath.clear();
    if (!json.is_object()) {
        Error("expected an object, got " + detail::DescribeJson(json));
        return nullptr;
    }

    std::unique_ptr<GameObject> object;
    if (json.contains("template")) {
        const Json& path = json["template"];
        // A path that is not a string skips the load and ends in the same error as a missing
        // template.
        std::shared_ptr<Template> source =
            path.is_string() ? AssetCache::Instance().Load<Template>(path.get<std::string>()) : nullptr;
        if (!source) {
            PushField("template");
            Error("template not found: " + detail::DescribeJson(path));
            PopField();
            return nullptr;
        }
        object = source->CloneWithIds(scopes);
        if (json.contains("name")) {
            object->SetName(name);
        } else {
            // Until now the path held the default name, so it is rebuilt with the name that came
            // from the template.
            objectPath = parentPath.empty() ? object->Name() : parentPath + "/" + object->Name();
        }
    } else {
        object.reset(new GameObject(nullptr, name));
    }
    GameObject& target = *object;
    const bool isInstance = json.contains("template");
    // Held back until the loop ends, since the keys may come in an order that puts overrides ahead
    // of children.
    const Json* overrides = nullptr;

    for (const auto& [key, value] : json.items()) {
        PushField(key);
        if (key == "id") {
            if (!value.is_string() || value.get<std::string>().empty()) {
                Error("expected a non-empty string id, got " + detail::DescribeJson(value));
            } else if (!ids.emplace(value.get<std::string>(), &target).second) {
                // emplace leaves the first entry in place, so references keep going to the first
                // object with this id.
                Error("the id \"" + value.get<std::string>() + "\" is used twice");
            } else if (isInstance) {
                instanceIds.emplace(value.get<std::string>(), &target);
            }
        } else if (key == "tag") {
            if (value.is_string()) {
                target.SetTag(value.get<std::string>());
            } else {
                Error("expected a string, got " + detail::DescribeJson(value));
            }
        } else if (key == "layer") {
            if (value.is_string()) {
                const int layer = Layers::Define(value.get<std::string>());
                // When no layer can be given, the object keeps the layer it had, which on an
                // instance is the template's.
                if (layer < 0) {
                    Error("no free layer for " + detail::DescribeJson(value));
                } else {
                    target.SetLayer(layer);
                }
            } else if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < Layers::Count) {
                target.SetLayer(value.get<int>());
            } else {
                Error("expected a layer name, got " + detail::DescribeJson(value));
            }
        } else if (key == "active") {
            bool active = true;
            // The flag is set only if the value could be read, so a bad one leaves the object as
            // it was.
            if (ValueTraits<bool>::Read(active, value, *this)) target.SetActive(active);
        } else if (key == "transform") {
            // ReadTransform pushes the same name itself, and without this pop an error would read
            // "transformtransform". The continue then skips the pop at the end of the loop.
            PopField();
            ReadTransform(target, value);
            continue;
        } else if (key == "components") {
            PopField();
            // For an instance, entries change components that the template already brought; for a
            // new object each entry adds one.
            ReadComponents(target, value, isInstance);
            continue;
        } else if (key == "overrides") {
            if (isInstance) {
                overrides = &value;  // after the entry's own children, which they may reach
            } else {
                Error("only a template instance takes overrides");
            }
        } else if (key == "children") {
            if (!value.is_array()) {
                Error("expected a list, got " + detail::DescribeJson(value));
            } else {
                PopField();
                // A copy is needed because reading a child overwrites objectPath.
                const std::string ownPath = objectPath;
                for (const auto& childJson : value) {
                    // A child that fails is left out and its siblings are still read.
                    if (auto child = ReadObject(childJson, ownPath)) {
                        // Linked by hand, which leaves activeInHierarchy unset for this position;
                        // RefreshActivity settles it once the trees are whole.
                        child->parent = &target;
                        target.children.push_back(std::move(child));
                    }
                    objectPath = ownPath;
                    fieldPath.clear();
                }
                continue;
            }
        } else if (key != "name" && key != "template") {
            Error("unknown key");
        }
        PopField();
    }
    // By now the entry's own children are attached, so an override path can lead to them as well
    // as to objects from the template.
    if (overrides) ReadOverrides(target, *overrides);
    return object;
}

void SceneFileReader::ReadComponents(GameObject& object, const Json& json, bool onInstance) {
    if (!json.is_array()) {
        PushField("components");
        Error("expected a list, got " + detail::DescribeJson(json));
        PopField();
        return;
    }
    for (size_t i = 0; i < json.size(); ++i) ReadComponent(object, json[i], i, onInstance);
}

// Each key is a path below the instance: {"Body/Arm": {"active": false}} switches off Arm under
// Body. A path that leads nowhere or a value of the wrong shape costs only that one entry.
void SceneFileReader::ReadOverrides(GameObject& instance, const Json& json) {
    const std::string instancePath = objectPath;
    if (!json.is_object()) {
        fieldPath.clear();
        PushField("overrides");
        Error("expected an object of paths, got " + detail::DescribeJson(json));
        PopField();
        return;
    }
    for (const auto& [path, changes] : json.items()) {
        objectPath = instancePath;
        fieldPath.clear();
        PushField("overrides." + path);
        std::string problem;
        GameObject* inner = FindBelow(instance, path, problem);
        if (!inner) {
            Error(problem);
            PopField();
            continue;
        }
        if (!changes.is_object()) {
            Error("expected {\"active\", \"transform\", \"components\"}, got " + detail::DescribeJson(changes));
            PopField();
            continue;
        }
        PopField();
        // From here errors name the inner object itself, so the "overrides." field label has been
        // popped.
        objectPath = instancePath + "/" + path;
        for (const auto& [key, value] : changes.items()) {
            if (key == "active") {
                PushField("active");
                bool active = true;
                if (ValueTraits<bool>::Read(active, value, *this)) inner->SetActive(active);
                PopField();
            } else if (key == "transform") {
                ReadTransform(*inner, value);
            } else if (key == "components") {
                // Passing true makes entries edit the components the inner object already has.
                ReadComponents(*inner, value, true);
            } else {
                PushField(key);
                Error("unknown key");
                PopField();
            }
        }
    }
    // The caller goes on with the instance, so its path is put back after the last inner object.
    objectPath = instancePath;
    fieldPath.clear();
}

// Follows the path one part at a time. A part is first matched against the names of direct
// children, then against the ids of the enclosing instance, so a name wins over an equal id.
GameObject* SceneFileReader::FindBelow(GameObject& start, std::string_view path, std::string& problem) const {
    auto scopeOf = [this](const GameObject& object) -> const InstanceIds* {
        auto it = scopes.find(&object);
        return it == scopes.end() ? nullptr : &it->second;
    };
    auto isBelow = [](const GameObject& object, const GameObject& ancestor) {
        // Starts at the parent, so an object does not count as below itself.
        for (const GameObject* at = object.parent; at; at = at->parent) {
            if (at == &ancestor) return true;
        }
        return false;
    };
    GameObject* current = &start;
    // Null when the start has no ids of its own; then only child names can match until the walk
    // enters an instance.
    const InstanceIds* scope = scopeOf(start);
    size_t begin = 0;
    while (true) {
        // For the last part find returns npos, which is capped to the path's length. "A/B" gives
        // ends 1 and 3, and 3 equals the length, which stops the walk.
        const size_t end = std::min(path.find('/', begin), path.size());
        const std::string part(path.substr(begin, end - begin));
        // Catches an empty path as well as a leading, doubled or trailing slash.
        if (part.empty()) {
            problem = "the path \"" + std::string(path) + "\" has an empty part";
            return nullptr;
        }
        GameObject* next = nullptr;
        for (const auto& child : current->children) {
            // Among siblings with the same name the first one is taken.
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next && scope) {
            auto it = scope->find(part);
            // An id may lie several levels down, so one step can skip levels, but it must not jump
            // out of the branch reached so far.
            if (it != scope->end() && isBelow(*it->second, *current)) next = it->second;
        }
        if (!next) {
            problem = "nothing is named \"" + part + "\" below \"" + current->name + "\"";
            return nullptr;
        }
        current = next;
        // Entering a nested instance switches to that instance's ids. Objects without a set of
        // their own keep the enclosing one.
        if (const InstanceIds* own = scopeOf(*current)) scope = own;
        if (end == path.size()) return current;
        begin = end + 1;
    }
}

// Changes only the keys that are present and readable, so an instance keeps its template's values
// for the rest.
void SceneFileReader::ReadTransform(GameObject& object, const Json& json) {
    PushField("transform");
    if (!json.is_object()) {
        Error("expected {\"position\", \"rotation\", \"scale\"}, got " + detail::DescribeJson(json));
        PopField();
        return;
    }
    Transform& transform = object.GetTransform();
    for (const auto& [key, value] : json.items()) {
        PushField("." + key);
        if (key == "position") {
            Vector3 position;
            if (ValueTraits<Vector3>::Read(position, value, *this)) transform.SetLocalPosition(position);
        } else if (key == "rotation") {
            Quaternion rotation;
            if (ValueTraits<Quaternion>::Read(rotation, value, *this)) transform.SetLocalRotation(rotation);
        } else if (key == "scale") {
            Vector3 scale{1, 1, 1};
            // A flat scale takes a depth of 1: [2, 3] becomes (2, 3, 1).
            if (value.is_array() && value.size() == 2) {
                Vector2 flat;
                if (ValueTraits<Vector2>::Read(flat, value, *this)) transform.SetLocalScale({flat.x, flat.y, 1});
            } else if (ValueTraits<Vector3>::Read(scale, value, *this)) {
                transform.SetLocalScale(scale);
            }
        } else {
            Error("unknown key");
        }
        PopField();
    }
    PopField();
}

// Finds or creates the component first, then applies its flag and fields. Without a usable type
// nothing is added, but a bad field is only reported and the component stays.
void SceneFileReader::ReadComponent(GameObject& object, const Json& json, size_t index, bool onInstance) {
    PushField("components" + detail::IndexLabel(index));
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        Error("expected {\"type\": ..., \"fields\": {...}}, got " + detail::DescribeJson(json));
        PopField();
        return;
    }
    const std::string typeName = json["type"].get<std::string>();
    PopField();
    // From here errors are labelled with the type name instead of the position in the list.
    PushField(typeName);
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type) {
        Error("unknown component type");
        PopField();
        return;
    }
    const bool add = json.contains("add") && json["add"].is_boolean() && json["add"].get<bool>();
    // On an instance "add": true forces a second component of a type the object already has. On a
    // new object the key makes no difference, as a component is created either way.
    Component* existing = onInstance && !add ? detail::FindComponentByTypeName(object, typeName) : nullptr;
    if (!existing) {
        std::unique_ptr<Component> component = type->Create();
        if (!component) {
            Error("the component type is abstract");
            PopField();
            return;
        }
        existing = &object.AddComponent(std::move(component));
    }
    Component& added = *existing;
    for (const auto& [key, value] : json.items()) {
        if (key == "type") continue;
        // The choice was made above, where a value that is not a bool counted as false; here it is
        // only reported.
        if (key == "add") {
            if (!value.is_boolean()) {
                PushField(".add");
                Error("expected a bool, got " + detail::DescribeJson(value));
                PopField();
            }
        } else if (key == "enabled") {
            PushField(".enabled");
            bool enabled = true;
            if (ValueTraits<bool>::Read(enabled, value, *this)) added.SetEnabled(enabled);
            PopField();
        } else if (key == "fields") {
            if (!value.is_object()) {
                PushField(".fields");
                Error("expected an object of fields, got " + detail::DescribeJson(value));
                PopField();
                continue;
            }
            for (const auto& [fieldName, fieldValue] : value.items()) {
                PushField("." + fieldName);
                // An unknown name is reported and the remaining fields are still read.
                if (const FieldInfo* field = added.GetTypeInfo()->FindField(fieldName)) {
                    // The reader goes along as the context, so a field's read can report errors at
                    // this place or queue a reference for later.
                    field->Ops().read(field->Address(&added), fieldValue, *this);
                } else {
                    Error("unknown field");
                }
                PopField();
            }
        } else {
            PushField("." + key);
            Error("unknown key");
            PopField();
        }
    }
    PopField();
}

// Splits each queued text and hands the object it names to the stored callback.
// "door/Handle:Collider" is the id "door", the path "Handle" below it and the component type
// "Collider".
void SceneFileReader::ResolveReferences() {
    for (const auto& entry : deferred) {
        // "id", then an optional "/path" below it, then an optional ":ComponentType".
        const std::string& reference = entry.reference;
        const size_t slash = reference.find('/');
        // Searching from the last slash leaves a colon in an earlier part to that part: in "a:b/c"
        // the id is "a:b" and there is no component type.
        const size_t colon = reference.find(':', slash == std::string::npos ? 0 : reference.rfind('/'));
        // npos is the largest size_t, so a missing separator never wins the minimum, and with
        // neither present the whole text is the id.
        const std::string id = reference.substr(0, std::min(slash, colon));
        const std::string componentType = colon == std::string::npos ? std::string() : reference.substr(colon + 1);
        auto it = ids.find(id);
        if (it == ids.end()) {
            ErrorAt(entry.where, "no object has the id \"" + id + "\"");
            continue;
        }
        GameObject* object = it->second;
        if (slash != std::string::npos && slash < colon) {
            std::string problem;
            const size_t pathEnd = colon == std::string::npos ? reference.size() : colon;
            // In "door/Handle:Collider" the slash is at 4 and the colon at 11, which leaves 11 - 4
            // - 1 = 6 characters, "Handle".
            object = FindBelow(*object, std::string_view(reference).substr(slash + 1, pathEnd - slash - 1), problem);
            if (!object) {
                ErrorAt(entry.where, problem + " (\"" + reference + "\")");
                continue;
            }
        }
        // The type is empty when the reference names none, and the callback decides what that
        // means for its field.
        const std::string problem = entry.resolve(*object, componentType);
        if (!problem.empty()) ErrorAt(entry.where, problem + " (\"" + reference + "\")");
    }
    deferred.clear();
}

// Works from the top down, as each child needs its parent's finished flag. One inactive object
// makes everything below it inactive in the hierarchy, while each activeSelf stays as read.
void SceneFileReader::RefreshActivity(GameObject& object, bool parentActive) {
    object.activeInHierarchy = parentActive && object.activeSelf;
    for (auto& child : object.children) RefreshActivity(*child, object.activeInHierarchy);
}

// These members are defined where GameObject is complete, which destroying the owned roots
// requires.
SceneFile::Result::Result() = default;
SceneFile::Result::Result(Result&&) noexcept = default;
SceneFile::Result& SceneFile::Result::operator=(Result&&) noexcept = default;
SceneFile::Result::~Result() = default;

namespace {

bool IsSceneShaped(const Json& json) { return json.is_object() && json.contains("objects") && json["objects"].is_array(); }

}  // namespace

SceneFile::Result SceneFile::Read(const Json& json, std::string_view fileName) {
    Result result;
    if (!IsSceneShaped(json)) {
        Log::Error("{0}: not a scene file (expected an object with an \"objects\" list)", fileName);
        // A wrong outer shape counts as one error and gives a result without roots.
        result.errorCount = 1;
        return result;
    }
    if (json.contains("scene") && json["scene"].is_string()) result.sceneName = json["scene"].get<std::string>();
    SceneFileReader reader(fileName);
    for (const auto& objectJson : json["objects"]) {
        // Entries that failed are left out, so the list can be shorter than "objects" but holds no
        // nulls.
        if (auto root = reader.ReadObject(objectJson, "")) result.roots.push_back(std::move(root));
    }
    // Has to wait for the last root, because a field in the first may refer to an id defined
    // there.
    reader.ResolveReferences();
    for (auto& root : result.roots) SceneFileReader::RefreshActivity(*root, true);
    result.errorCount = reader.errorCount;
    // The pointers in both maps stay valid, since moving the result moves the owning pointers and
    // not the objects.
    result.instanceIds = std::move(reader.instanceIds);
    result.instanceScopes = std::move(reader.scopes);
    return result;
}

// Returns nothing when the file is missing, is not JSON or has the wrong outer shape. Errors
// inside single entries still give a result, with their number in errorCount.
std::optional<SceneFile::Result> SceneFile::ReadResource(const std::string& resourcePath) {
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        Log::Error("Scene file \"{0}\" was not found", resourcePath);
        return std::nullopt;
    }
    Json json;
    try {
        json = Json::parse(*text);
    } catch (const Json::parse_error& error) {
        Log::Error("Scene file \"{0}\" is not valid JSON: {1}", resourcePath, error.what());
        return std::nullopt;
    }
    // Tested before calling Read, which would return an empty result for the wrong shape where
    // callers here get nullopt.
    if (!IsSceneShaped(json)) {
        Log::Error("{0}: not a scene file (expected an object with an \"objects\" list)", resourcePath);
        return std::nullopt;
    }
    return Read(json, resourcePath);
}

}  // namespace Engine
