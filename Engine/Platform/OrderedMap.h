#pragma once

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// A map that keeps insertion order (file order) and whose lookups never insert.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // Adds when the key is absent; returns false (and changes nothing) when it is present.
    bool Add(const Key& key, Value value) {
        if (index.count(key)) return false;
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
        return true;
    }

    // Adds or replaces, keeping the position of an existing key.
    void Set(const Key& key, Value value) {
        if (auto it = index.find(key); it != index.end()) {
            entries[it->second].second = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    bool Remove(const Key& key) {
        auto it = index.find(key);
        if (it == index.end()) return false;
        const size_t position = it->second;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        index.erase(it);
        for (auto& [k, i] : index) {
            if (i > position) --i;
        }
        return true;
    }

    const Value* Find(const Key& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    Value* Find(const Key& key) {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    bool Contains(const Key& key) const { return index.count(key) != 0; }

    void Clear() {
        entries.clear();
        index.clear();
    }
    size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<Key, size_t, Hash> index;
};

}  // namespace Engine
