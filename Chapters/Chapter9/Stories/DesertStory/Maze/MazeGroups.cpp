/*
 * Gives the maze its own entry point to the shared DesertGroups lookup, adding only the text "maze
 * owner" for the kind of owner.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGroups.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertGroups.h"

namespace Game::MazeGroups {

DependencyId IdOf(const Engine::Component& component) { return DesertGroups::IdOf(component); }

std::shared_ptr<DependencyManager> Get(const Engine::Component* owner, const std::string& name,
                                       const Engine::Component& asker) {
    return DesertGroups::Get(owner, name, asker, "maze owner");
}

}  // namespace Game::MazeGroups
