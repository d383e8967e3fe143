#pragma once

#include "Engine/Platform/OrderedMap.h"

#include <string>

namespace Game {

// The key under which a repository keeps a record (always a string in this game).
template <typename Key = std::string>
struct IHasID {
    virtual ~IHasID() = default;
    virtual Key ID() const = 0;
};

// Records kept under a key compare equal by that key; two nothings are equal too.
template <typename T>
bool SameRecord(const T* a, const T* b) {
    if (!a || !b) return a == b;
    return a->ID() == b->ID();
}

template <typename T, typename Key = std::string>
class IStaticRepository {
public:
    virtual ~IStaticRepository() = default;
    virtual const Engine::OrderedMap<Key, T>& Data() const = 0;
    virtual const T* Find(const Key& id) const = 0;
    virtual const std::string& FileStoragePath() const = 0;
};

template <typename T, typename Key = std::string>
class IDynamicRepository {
public:
    virtual ~IDynamicRepository() = default;
    virtual const Engine::OrderedMap<Key, T>& Data() const = 0;
    virtual T* Find(const Key& id) = 0;
    virtual void Add(const T& item) = 0;
    virtual void Remove(const T& item) = 0;
    virtual void Remove(const Key& id) = 0;
    virtual void Reset() = 0;
    virtual const std::string& FileStoragePath() const = 0;
};

}  // namespace Game
