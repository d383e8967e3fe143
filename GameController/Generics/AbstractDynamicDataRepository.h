#pragma once

#include "GameController/Generics/JsonFiles.h"
#include "GameController/Generics/JsonRecords.h"
#include "GameController/Generics/Repositories.h"

#include <string>
#include <vector>

namespace Game {

// A repository kept in a save file under the persistent data path, handed whole to the save
// writer after every change. Derived constructors store their own fields first and call LoadData() as their last step.
// JsonFile needs from_json and to_json.
template <typename T, typename JsonFile>
class AbstractDynamicDataRepository : public IDynamicRepository<T> {
public:
    const Engine::OrderedMap<std::string, T>& Data() const override { return data; }

    T* Find(const std::string& id) override {
        T* found = data.Find(id);
        if (!found) Engine::Log::Warning("Tried to find not existing {0} with ID '{1}'.", "T", id);
        return found;
    }

    void Add(const T& item) override {
        if (data.Add(item.ID(), item)) WriteToFile();
    }
    void Remove(const T& item) override { Remove(item.ID()); }
    void Remove(const std::string& id) override {
        if (data.Remove(id)) WriteToFile();
    }
    void Reset() override {
        SaveFile::Delete(fileStoragePath);
        LoadData();
    }
    const std::string& FileStoragePath() const override { return fileStoragePath; }

protected:
    explicit AbstractDynamicDataRepository(std::string filePath) : fileStoragePath(std::move(filePath)) {}

    virtual std::vector<T> Deserialize(const JsonFile& rawData) = 0;
    virtual JsonFile GenerateEmptyJsonFile() = 0;
    virtual JsonFile Serialize() = 0;

    void LoadData() { GenerateDataFromRaw(ReadFromFile()); }

    // A file that cannot be parsed, or whose root has the wrong shape, is moved aside and read empty.
    JsonFile ReadFromFile() { return ReadSaveFileRoot<JsonFile>(fileStoragePath, GenerateEmptyJsonFile()); }

    void WriteToFile() {
        Engine::Json json = Serialize();
        SaveFile::Write(fileStoragePath, json);
    }

    void GenerateDataFromRaw(const JsonFile& rawData) {
        data.Clear();
        for (auto& record : Deserialize(rawData)) {
            const std::string id = record.ID();
            if (!data.Add(id, std::move(record))) WarnDuplicateRecord(id, fileStoragePath);
        }
    }

    Engine::OrderedMap<std::string, T> data;
    std::string fileStoragePath;
};

}  // namespace Game
