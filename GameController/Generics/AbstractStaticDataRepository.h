#pragma once

#include "GameController/Generics/JsonFiles.h"
#include "GameController/Generics/JsonRecords.h"
#include "GameController/Generics/Repositories.h"

#include <string>
#include <vector>

namespace Game {

// A read-only repository of one data file. Derived constructors store their own fields first
// and call LoadData() as their last step.
template <typename T, typename JsonFile>
class AbstractStaticDataRepository : public IStaticRepository<T> {
public:
    const Engine::OrderedMap<std::string, T>& Data() const override { return data; }
    const T* Find(const std::string& id) const override { return data.Find(id); }
    const std::string& FileStoragePath() const override { return fileStoragePath; }

protected:
    explicit AbstractStaticDataRepository(std::string resourcePath) : fileStoragePath(std::move(resourcePath)) {}

    virtual void LoadData() {
        data.Clear();
        LoadFromFile(fileStoragePath);
    }
    virtual std::vector<T> Deserialize(const JsonFile& rawData) = 0;

    void LoadFromFile(const std::string& resourcePath) {
        GenerateDataFromRaw(ConvertRoot<JsonFile>(DataFile::Load(resourcePath), resourcePath), resourcePath);
    }

    // Adds the records in order; it does not clear. A repeated ID keeps the first record.
    void GenerateDataFromRaw(const JsonFile& rawData, const std::string& sourceName) {
        AddRecords(Deserialize(rawData), sourceName);
    }
    void AddRecords(std::vector<T> records, const std::string& sourceName) {
        for (auto& record : records) {
            const std::string id = record.ID();
            if (!data.Add(id, std::move(record))) WarnDuplicateRecord(id, sourceName);
        }
    }

    Engine::OrderedMap<std::string, T> data;
    std::string fileStoragePath;
};

}  // namespace Game
