/*
 * Derives small types from the storage templates, so that a change that no longer fits them fails
 * to compile here. A JSON text becomes a NotesJSON through from_json, Deserialize turns that into
 * notes, and Serialize in the dynamic repository goes the other way.
 */
#include "GameController/Generics/AbstractDynamicDataRepository.h"
#include "GameController/Generics/AbstractStaticDataRepository.h"
#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Generics/JsonRecords.h"

#include <gtest/gtest.h>

namespace {

struct NoteJSON {
    std::string name;
};
// The JSON library finds these converters by argument type, so they stay in the namespace of the
// structs. at throws when name is missing.
void from_json(const Engine::Json& j, NoteJSON& r) { j.at("name").get_to(r.name); }
void to_json(Engine::Json& j, const NoteJSON& r) { j = Engine::Json{{"name", r.name}}; }

struct NotesJSON {
    std::vector<NoteJSON> notes;
};
void from_json(const Engine::Json& j, NotesJSON& r) { r.notes = Game::ReadRecordList<NoteJSON>(j, "notes", "notes"); }
void to_json(Engine::Json& j, const NotesJSON& r) { j = Engine::Json{{"notes", r.notes}}; }

struct Note : Game::IHasID<> {
    std::string name;
    std::string ID() const override { return name; }
};

class NoteRepository : public Game::AbstractDynamicDataRepository<Note, NotesJSON> {
public:
    // LoadData is called in this constructor because a virtual call from a base constructor would
    // not reach the overrides below.
    explicit NoteRepository(std::string path) : AbstractDynamicDataRepository(std::move(path)) { LoadData(); }

protected:
    std::vector<Note> Deserialize(const NotesJSON& raw) override {
        std::vector<Note> out;
        for (const auto& n : raw.notes) {
            Note note;
            note.name = n.name;
            out.push_back(note);
        }
        return out;
    }
    NotesJSON GenerateEmptyJsonFile() override { return {}; }
    NotesJSON Serialize() override {
        NotesJSON file;
        // Walks the entries kept by the base class and saves the names; the ID is the same text,
        // so it is not written.
        for (const auto& [id, note] : data) file.notes.push_back({note.name});
        return file;
    }
};

class StaticNotes : public Game::AbstractStaticDataRepository<Note, NotesJSON> {
public:
    explicit StaticNotes(std::string path) : AbstractStaticDataRepository(std::move(path)) { LoadData(); }

protected:
    std::vector<Note> Deserialize(const NotesJSON& raw) override {
        std::vector<Note> out;
        for (const auto& n : raw.notes) {
            Note note;
            note.name = n.name;
            out.push_back(note);
        }
        return out;
    }
};

class NoteProvider : public Game::AbstractStoryBasedProvider<StaticNotes>, public Game::Singleton<NoteProvider> {
protected:
    std::unique_ptr<StaticNotes> CreateInstanceFromStory(const std::string& chapter, const std::string& story) override {
        return std::make_unique<StaticNotes>(Game::StoryDataPath(chapter, story, "notes"));
    }
};

}  // namespace

TEST(GenericsSmoke, TemplatesInstantiate) {
    // There is no fixture here, so the test captures the log and resets the providers itself.
    Engine::LogCapture capture;
    auto& provider = NoteProvider::Instance();
    EXPECT_NE(provider.GetInstance("Chapter7", "HomeStory"), nullptr);
    EXPECT_EQ(provider.GetInstance("Chapter1", "HomeStory"), nullptr);
    // Destroys the provider, so the reference taken above must not be used after this line.
    Game::ProviderRegistry::ResetAll();
    EXPECT_FALSE(NoteProvider::Exists());
}
