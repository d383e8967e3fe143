#pragma once

#include "GameController/Generics/Repositories.h"
#include "GameController/Items/ItemDefinition.h"

#include <string>

namespace Game {

// An item the player owns in a story. It never changes once made, so copies held by the
// selection, the event data and the inventory bar stay equal to the inventory's own.
struct OwnedItem : IHasID<> {
    // The inventory bar has a cell for every position from 0 to this.
    static constexpr int MaxPosition = 1000;

    OwnedItem() = default;
    OwnedItem(const Game::ItemDefinition& definition, int position, std::string content)
        : ItemDefinition(&definition), ItemPosition(position), Content(std::move(content)) {}

    std::string ID() const override { return ItemDefinition ? ItemDefinition->Name : std::string(); }

    // Points into the story's item-definition repository, which lives for the run.
    const Game::ItemDefinition* ItemDefinition = nullptr;
    int ItemPosition = 0;
    // Free text carried with the item; empty when none.
    std::string Content;
};

// Owned items are equal when their items have the same name; position and content are not compared.
inline bool operator==(const OwnedItem& a, const OwnedItem& b) { return a.ID() == b.ID(); }

}  // namespace Game
