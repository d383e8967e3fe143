/*
 * Loads a story's item definitions at construction: the data file is converted to records, and
 * each record becomes a definition keyed by its name.
 */
#include "GameController/Items/ItemDefinitionRepository.h"

#include "Engine/Platform/Log.h"
#include "GameController/Generics/JsonFiles.h"
#include "GameController/Generics/JsonRecords.h"

namespace Game {

ItemDefinitionRepository::ItemDefinitionRepository(std::string resourcePath)
    : fileStoragePath(std::move(resourcePath)) {
    // Uses the member, because the parameter has already been moved from.
    LoadFromFile(fileStoragePath);
}

void ItemDefinitionRepository::LoadFromFile(const std::string& resourcePath) {
    GenerateDataFromRaw(ConvertRoot<ItemDefinitionFileJSON>(DataFile::Load(resourcePath), resourcePath));
}

void ItemDefinitionRepository::GenerateDataFromRaw(const ItemDefinitionFileJSON& file) {
    items.Clear();
    for (const auto& record : file.items) {
        // A name that Add refuses is reported as a duplicate, and loading goes on with the next
        // record.
        if (!items.Add(record.name, ItemDefinition(record.name, record.path))) {
            WarnDuplicateRecord(record.name, fileStoragePath);
        }
    }
}

}  // namespace Game
