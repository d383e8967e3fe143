/*
 * Copies a tree in two passes. The first walks the source depth first, creating each object and a
 * fresh component of the same registered type, and records every original with its copy in the
 * remap table. The second copies the registered fields, and it waits for the full table so that a
 * reference to an object later in the tree can still be turned to that object's copy.
 */
#include "Engine/Core/ObjectCloner.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

struct CopiedComponent {
    const Component* original;
    Component* copy;
    const TypeInfo* type;
};

}  // namespace

std::unique_ptr<GameObject> ObjectCloner::Clone(const GameObject& original) {
    RemapTable remap;
    return Clone(original, remap);
}

std::unique_ptr<GameObject> ObjectCloner::Clone(const GameObject& original, RemapTable& remap) {
    std::vector<CopiedComponent> components;

    struct Copier {
        RemapTable& remap;
        std::vector<CopiedComponent>& components;

        std::unique_ptr<GameObject> Copy(const GameObject& source, GameObject* parent) {
            std::unique_ptr<GameObject> copy(new GameObject(nullptr, source.name));
            copy->tag = source.tag;
            copy->layer = source.layer;
            copy->activeSelf = source.activeSelf;
            // Worked out afresh instead of copied, because the copied root has no parent. A source
            // that was hidden only by an inactive parent comes out active in its copy.
            copy->activeInHierarchy = source.activeSelf && (!parent || parent->activeInHierarchy);
            copy->parent = parent;
            copy->transform.SetLocalPosition(source.transform.LocalPosition());
            copy->transform.SetLocalRotation(source.transform.LocalRotation());
            copy->transform.SetLocalScale(source.transform.LocalScale());
            remap.Add(&source, copy.get());
            for (const auto& component : source.components) {
                const TypeInfo* type = component->GetTypeInfo();
                std::unique_ptr<Component> made = type ? type->Create() : nullptr;
                if (!made) {
                    Log::Error("Cannot copy a component of type {0} on \"{1}\": the type has no registered factory",
                               type ? type->Name() : typeid(*component).name(), source.name);
                    // The skipped component gets no entry in the table or the list, so the second
                    // pass never meets a null type.
                    continue;
                }
                made->gameObject = copy.get();
                made->enabled = component->Enabled();
                remap.Add(component.get(), made.get());
                components.push_back({component.get(), made.get(), type});
                copy->components.push_back(std::move(made));
            }
            // Recursing after this object's own components keeps parents ahead of children, so
            // parent->activeInHierarchy is final when a child reads it.
            for (const auto& child : source.children) copy->children.push_back(Copy(*child, copy.get()));
            return copy;
        }
    };

    Copier copier{remap, components};
    std::unique_ptr<GameObject> root = copier.Copy(original, nullptr);
    for (const auto& [source, copy, type] : components) {
        for (const FieldInfo* field : type->AllFields()) {
            field->Ops().copy(field->Address(copy), field->Address(const_cast<Component*>(source)), remap);
        }
    }
    return root;
}

}  // namespace Engine
