/*
 * Exercises the generic storage and provider templates through a tiny record type, the note. Two
 * repositories share that type: one reads and writes a save file, the other only reads a data
 * file. Both turn JSON into a record list, then into notes keyed by ID. The save tests then go on
 * to damage, backups, reset, duplicates, encoding, nesting depth and file size, usually opening a
 * second repository on the same path to see what was really saved. The provider tests count builds
 * in a shared counter, which the fixture sets back to zero before each test.
 */
#include "GameController/Generics/AbstractDynamicDataRepository.h"
#include "GameController/Generics/AbstractStaticDataRepository.h"
#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Generics/JsonRecords.h"
#include "GameStateTestSupport.h"

#include "Engine/Platform/SaveWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Engine::LogLevel;

namespace {

// A small record family in the shape of the game's own: a save file of notes with a name and a
// count, and a read-only data file of the same records.
struct NoteJSON {
    std::string name;
    int count = 0;
};
// Both fields are required: at() throws when a key is missing and get_to() throws when the type
// does not fit. The bad-record test relies on this, since {"name": "no count"} and a count of
// "three" must fail here to be dropped.
void from_json(const Engine::Json& j, NoteJSON& r) {
    j.at("name").get_to(r.name);
    j.at("count").get_to(r.count);
}
// The order of the keys matters, because one test compares the saved text character by character
// and expects name before count.
void to_json(Engine::Json& j, const NoteJSON& r) { j = Engine::Json{{"name", r.name}, {"count", r.count}}; }

struct NotesJSON {
    std::vector<NoteJSON> notes;
};
// Going through ReadRecordList instead of converting the whole vector at once lets a bad element
// be dropped with a warning while its neighbours are still read.
void from_json(const Engine::Json& j, NotesJSON& r) { r.notes = Game::ReadRecordList<NoteJSON>(j, "notes", "notes"); }
void to_json(Engine::Json& j, const NotesJSON& r) { j = Engine::Json{{"notes", r.notes}}; }

// The name serves as the ID, so two notes with the same name are the same record whatever their
// counts. The tests use this to tell a kept record from a replaced one.
struct Note : Game::IHasID<> {
    Note() = default;
    Note(std::string name, int count) : name(std::move(name)), count(count) {}
    std::string name;
    int count = 0;
    std::string ID() const override { return name; }
};

// Keeps file order and passes duplicates through unchanged; it is left to the repository to settle
// which of two equal IDs stays.
std::vector<Note> ToNotes(const NotesJSON& raw) {
    std::vector<Note> notes;
    for (const auto& n : raw.notes) notes.emplace_back(n.name, n.count);
    return notes;
}

class NoteRepository : public Game::AbstractDynamicDataRepository<Note, NotesJSON> {
public:
    // Loading starts in this constructor and not in the base one, because virtual calls made while
    // the base is being built would not reach the overrides below.
    explicit NoteRepository(std::string path) : AbstractDynamicDataRepository(std::move(path)) { LoadData(); }

protected:
    std::vector<Note> Deserialize(const NotesJSON& raw) override { return ToNotes(raw); }
    NotesJSON GenerateEmptyJsonFile() override { return {}; }
    // Writes the complete set in the order the repository holds it, not just the latest change.
    // The map key is left out because it equals the name and comes back through ID() on the next
    // load.
    NotesJSON Serialize() override {
        NotesJSON file;
        for (const auto& [id, note] : data) file.notes.push_back({note.name, note.count});
        return file;
    }
};

class StaticNotes : public Game::AbstractStaticDataRepository<Note, NotesJSON> {
public:
    // Loads here for the same reason as the save-file repository: Deserialize must already resolve
    // to this class. Nothing is ever written back, so there is no Serialize.
    explicit StaticNotes(std::string path) : AbstractStaticDataRepository(std::move(path)) { LoadData(); }

protected:
    std::vector<Note> Deserialize(const NotesJSON& raw) override { return ToNotes(raw); }
};

// Counts how many StaticNotes the provider has built. It is a global that outlives a single test,
// hence the reset in SetUp.
int staticNotesBuilt = 0;

class StaticNotesProvider : public Game::AbstractStoryBasedProvider<StaticNotes>,
                            public Game::Singleton<StaticNotesProvider> {
protected:
    // The counter goes up once per story, so one complete build of the provider adds four.
    std::unique_ptr<StaticNotes> CreateInstanceFromStory(const std::string& chapter, const std::string& story) override {
        ++staticNotesBuilt;
        return std::make_unique<StaticNotes>(Game::StoryDataPath(chapter, story, "notes"));
    }
};

// A service built over another provider's instance, as the game's service providers are.
struct NoteService {
    // Borrowed, not owned: the repository belongs to StaticNotesProvider and this pointer is only
    // valid until that provider is reset.
    StaticNotes* repository;
};

class NoteServiceProvider : public Game::AbstractStoryBasedProvider<NoteService>,
                            public Game::Singleton<NoteServiceProvider> {
protected:
    // Asking for StaticNotesProvider::Instance() here creates that provider on demand, so no
    // caller has to set up the two in a particular order.
    std::unique_ptr<NoteService> CreateInstanceFromStory(const std::string& chapter, const std::string& story) override {
        return std::make_unique<NoteService>(NoteService{StaticNotesProvider::Instance().GetInstance(chapter, story)});
    }
};

// A root record that requires its key, so that a wrong type fails the whole root.
struct VersionJSON {
    int version = 0;
};
void from_json(const Engine::Json& j, VersionJSON& r) { j.at("version").get_to(r.version); }

std::filesystem::file_time_type ModifiedAt(const std::filesystem::path& path) {
    return std::filesystem::last_write_time(path);
}

// Relative to the save folder; SavePath() turns it into the real location on disk.
constexpr const char* kNotesPath = "Chapter7/HomeStory/notes.json";

}  // namespace

class GenericsTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        staticNotesBuilt = 0;
    }
    // Returns the IDs in stored order, so comparing the result checks order as well as content.
    std::vector<std::string> Names(const Engine::OrderedMap<std::string, Note>& data) {
        std::vector<std::string> names;
        for (const auto& [id, note] : data) names.push_back(id);
        return names;
    }
};

// The order is part of the contract: the same sequence is expected for the story paths, the
// chapters and the unlock order.
TEST(StoryResourceFolderManager, HoldsTheFourStoriesInTableOrder) {
    using Game::StoryResourceFolderManager;
    std::vector<std::string> paths;
    for (const auto& path : StoryResourceFolderManager::AllStoryPaths()) {
        paths.push_back(path.ChapterFolder + "/" + path.StoryFolder);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Chapter7/HomeStory", "Chapter8/CatacombsStory", "Chapter9/DesertStory",
                                               "Chapter10/TempleStory"}));
    const std::vector<std::string> chapters{"Chapter7", "Chapter8", "Chapter9", "Chapter10"};
    EXPECT_EQ(StoryResourceFolderManager::AllChapters(), chapters);
    EXPECT_EQ(StoryResourceFolderManager::ChapterUnlockOrder(), chapters);
    // Compares addresses, not contents: repeated calls must return a reference to one and the same
    // list.
    EXPECT_EQ(&StoryResourceFolderManager::ChapterUnlockOrder(), &StoryResourceFolderManager::ChapterUnlockOrder());
    EXPECT_TRUE(StoryResourceFolderManager::ToBeContinuedChapters().empty());
    EXPECT_EQ(StoryResourceFolderManager::StoryResourceStructure().Size(), 4u);
    EXPECT_TRUE(StoryResourceFolderManager::IsKnownStory("Chapter9", "DesertStory"));
    // Both folders exist, but not as a pair: HomeStory belongs to Chapter7, so checking each name
    // on its own would wrongly accept this.
    EXPECT_FALSE(StoryResourceFolderManager::IsKnownStory("Chapter9", "HomeStory"));
    EXPECT_FALSE(StoryResourceFolderManager::IsKnownStory("chapter7", "HomeStory")) << "folders compare exactly";
}

// Notes a and b differ in count but share the ID "key", so they are the same record; a and c share
// the count and are not. A null matches only another null.
TEST(SameRecord, ComparesByKeyAndIsNullSafe) {
    const Note a("key", 1);
    const Note b("key", 2);
    const Note c("other", 1);
    EXPECT_TRUE(Game::SameRecord(&a, &b));
    EXPECT_FALSE(Game::SameRecord(&a, &c));
    EXPECT_FALSE(Game::SameRecord<Note>(&a, nullptr));
    EXPECT_FALSE(Game::SameRecord<Note>(nullptr, &a));
    EXPECT_TRUE(Game::SameRecord<Note>(nullptr, nullptr));
}

TEST_F(GenericsTest, AStoryWithoutASaveFileIsEmptyAndReadingCreatesNothing) {
    NoteRepository repository(kNotesPath);
    EXPECT_TRUE(repository.Data().Empty());
    EXPECT_EQ(repository.FileStoragePath(), kNotesPath);
    // Looks for the chapter folder, not just the file, because a mere read must not leave empty
    // folders behind either.
    EXPECT_FALSE(std::filesystem::exists(SavePath("Chapter7")));
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
}

TEST_F(GenericsTest, TheFirstWriteCreatesTheFoldersAndHoldsTheWholeSet) {
    NoteRepository repository(kNotesPath);
    repository.Add(Note("first", 1));
    repository.Add(Note("second", 2));
    // Pins down the exact layout: two-space indentation, records in the order they were added and
    // no newline at the end.
    EXPECT_EQ(SaveFileText(kNotesPath),
              "{\n  \"notes\": [\n    {\n      \"name\": \"first\",\n      \"count\": 1\n    },\n"
              "    {\n      \"name\": \"second\",\n      \"count\": 2\n    }\n  ]\n}");

    NoteRepository reloaded(kNotesPath);
    EXPECT_EQ(Names(reloaded.Data()), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(reloaded.Find("second")->count, 2);
}

TEST_F(GenericsTest, AddOfAnExistingIdAndRemoveOfAnAbsentOneLeaveTheFileUntouched) {
    NoteRepository repository(kNotesPath);
    repository.Add(Note("first", 1));
    const std::string before = SaveFileText(kNotesPath);
    const auto modified = ModifiedAt(SavePath(kNotesPath));
    // File times can be coarse. Without this pause a needless rewrite might get the same time
    // stamp as the first write, and the comparison at the end would miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    // The count of 99 must not reach memory or disk: adding an ID that is already there is ignored
    // and does not act as an update.
    repository.Add(Note("first", 99));
    repository.Remove(std::string("absent"));
    repository.Remove(Note("absent", 0));
    EXPECT_EQ(repository.Find("first")->count, 1) << "the record already there is kept";
    EXPECT_EQ(SaveFileText(kNotesPath), before);
    EXPECT_EQ(ModifiedAt(SavePath(kNotesPath)), modified);
}

TEST_F(GenericsTest, RemoveAndResetChangeTheFile) {
    NoteRepository repository(kNotesPath);
    repository.Add(Note("a", 1));
    repository.Add(Note("b", 2));
    repository.Add(Note("c", 3));
    // Removal goes by ID alone. The note passed in has count 0 while the stored one has 2, and it
    // is still taken out.
    repository.Remove(Note("b", 0));
    // A new repository reads the set again, so this checks what was saved and not what the first
    // object still holds in memory.
    EXPECT_EQ(Names(NoteRepository(kNotesPath).Data()), (std::vector<std::string>{"a", "c"}));

    repository.Reset();
    EXPECT_TRUE(repository.Data().Empty());
    EXPECT_FALSE(std::filesystem::exists(SavePath(kNotesPath)));
    // The repository stays usable after a reset, and the earlier notes "a" and "c" must not return
    // with the next save.
    repository.Add(Note("d", 4));
    EXPECT_EQ(Names(NoteRepository(kNotesPath).Data()), (std::vector<std::string>{"d"}));
}

TEST_F(GenericsTest, FindingAMissingRecordWarnsOnlyInSaveFileRepositories) {
    NoteRepository dynamic(kNotesPath);
    EXPECT_EQ(dynamic.Find("ghost"), nullptr);
    // The T in the expected message is literal text, not the name of the record type.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tried to find not existing T with ID 'ghost'."));

    log.Clear();
    SetDataFile("Data/Chapter7/HomeStory/notes", R"({"notes": []})");
    StaticNotes fixed("Data/Chapter7/HomeStory/notes");
    // The same lookup in a read-only repository also gives null but must stay silent, which is why
    // the log was cleared before.
    EXPECT_EQ(fixed.Find("ghost"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(GenericsTest, ASaveFileCutShortIsLoggedMovedAsideAndReadEmpty) {
    const std::string cut = "{\n  \"notes\": [\n    {\n      \"name\": \"fir";
    // The text breaks off inside a string, as after an interrupted write. With no earlier good
    // copy to fall back on, the repository has to start empty.
    WriteSaveFile(kNotesPath, cut);

    NoteRepository repository(kNotesPath);
    EXPECT_TRUE(repository.Data().Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, SavePath(kNotesPath).string()));
    EXPECT_FALSE(std::filesystem::exists(SavePath(kNotesPath)));
    EXPECT_EQ(SaveFileText(std::string(kNotesPath) + ".corrupt"), cut);

    // Playing on writes a fresh file and keeps the damaged one for recovery.
    repository.Add(Note("new", 1));
    EXPECT_EQ(Names(NoteRepository(kNotesPath).Data()), (std::vector<std::string>{"new"}));
    EXPECT_EQ(SaveFileText(std::string(kNotesPath) + ".corrupt"), cut);
}

// The first two texts are valid JSON whose root is not an object; the other two, an empty file and
// one with trailing text, do not parse. Both kinds are treated alike.
TEST_F(GenericsTest, ASaveFileOfTheWrongShapeIsMovedAsideToo) {
    // Each damaged file is kept under a name of its own: none replaces an earlier one.
    const std::vector<std::pair<std::string, std::string>> cases = {{"[1, 2, 3]", ".corrupt"},
                                                                    {"\"text\"", ".corrupt.2"},
                                                                    {"", ".corrupt.3"},
                                                                    {"{\"notes\": [1, 2] trailing", ".corrupt.4"}};
    for (const auto& [text, aside] : cases) {
        WriteSaveFile(kNotesPath, text);
        log.Clear();
        NoteRepository repository(kNotesPath);
        EXPECT_TRUE(repository.Data().Empty()) << text;
        // Exactly one error per damaged file, so a single fault is not reported again at a later
        // stage of loading.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(kNotesPath) + aside)) << text;
    }
    // Runs after the loop on purpose: only now could a later damaged file have overwritten one set
    // aside earlier.
    for (const auto& [text, aside] : cases) EXPECT_EQ(SaveFileText(std::string(kNotesPath) + aside), text);
}

TEST_F(GenericsTest, ADamagedSaveFileIsRestoredFromItsLastGoodCopyWithAWarning) {
    const std::string bak = std::string(kNotesPath) + ".bak";
    {
        NoteRepository repository(kNotesPath);
        repository.Add(Note("first", 1));
        // Forces the first version onto the disk. Without it the two adds could end up in one
        // write, and there would be no earlier version to keep as the .bak copy.
        Engine::SaveWriter::Instance().Flush();
        repository.Add(Note("second", 2));
    }
    EXPECT_EQ(Names(NoteRepository(kNotesPath).Data()), (std::vector<std::string>{"first", "second"}));
    EXPECT_NE(SaveFileText(bak).find("first"), std::string::npos) << "the version before the last save is kept";

    // Damage of either kind, each kept aside under its own name: the copy before it comes back.
    const std::vector<std::pair<std::string, std::string>> damages = {{"{\"notes\": [{\"na", ".corrupt"},
                                                                      {"[1, 2]", ".corrupt.2"}};
    for (const auto& [text, aside] : damages) {
        SCOPED_TRACE(text);
        WriteSaveFile(kNotesPath, text);
        log.Clear();
        NoteRepository repository(kNotesPath);
        // Only "first" comes back because the copy is one save behind: "second" was added after it
        // was made and existed only in the file that is now damaged.
        EXPECT_EQ(Names(repository.Data()), (std::vector<std::string>{"first"}));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, bak));
        EXPECT_EQ(SaveFileText(std::string(kNotesPath) + aside), text);
        EXPECT_NE(SaveFileText(kNotesPath).find("first"), std::string::npos) << "the copy is back in place at once";
    }

    // No good copy either: the file reads as empty, with an error.
    WriteSaveFile(kNotesPath, "cut");
    // With the copy damaged as well there is nothing left to restore. The numbering of files set
    // aside goes on from the two above, so this one becomes .corrupt.3.
    WriteSaveFile(bak, "cut too");
    log.Clear();
    EXPECT_TRUE(NoteRepository(kNotesPath).Data().Empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(SaveFileText(std::string(kNotesPath) + ".corrupt.3"), "cut");
}

// Two flushed saves leave both a main file and a .bak copy on disk, while the third is still
// waiting when Reset() runs. The last Flush() would bring the file back if the reset had not
// dropped that waiting save.
TEST_F(GenericsTest, ResetDeletesTheFileAndItsLastGoodCopyAndDropsASaveNotYetWritten) {
    NoteRepository repository(kNotesPath);
    repository.Add(Note("first", 1));
    Engine::SaveWriter::Instance().Flush();
    repository.Add(Note("second", 2));
    Engine::SaveWriter::Instance().Flush();
    repository.Add(Note("third", 3));
    repository.Reset();
    Engine::SaveWriter::Instance().Flush();
    EXPECT_FALSE(std::filesystem::exists(SavePath(kNotesPath)));
    EXPECT_FALSE(std::filesystem::exists(SavePath(std::string(kNotesPath) + ".bak")));
    EXPECT_TRUE(NoteRepository(kNotesPath).Data().Empty());
}

TEST_F(GenericsTest, ARootThatCannotBeConvertedIsMovedAsideAndReadAsTheEmptyRecord) {
    WriteSaveFile(kNotesPath, R"({"version": "two"})");
    // The fallback of -1 differs from the member's default of 0 and from the 2 used below, so the
    // result shows which source it came from.
    const VersionJSON root = Game::ReadSaveFileRoot<VersionJSON>(kNotesPath, VersionJSON{-1});
    EXPECT_EQ(root.version, -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, kNotesPath));
    EXPECT_FALSE(std::filesystem::exists(SavePath(kNotesPath)));
    EXPECT_EQ(SaveFileText(std::string(kNotesPath) + ".corrupt"), R"({"version": "two"})");

    WriteSaveFile(kNotesPath, R"({"version": 2})");
    EXPECT_EQ(Game::ReadSaveFileRoot<VersionJSON>(kNotesPath, VersionJSON{-1}).version, 2);
}

TEST_F(GenericsTest, ABadRecordIsDroppedWithAWarningAndTheRestIsRead) {
    // Records are counted from zero, so "Record 1" in the expected warning is the second entry,
    // the one without a count. Entries 1, 2 and 3 fail, the last because 7 is not an object, which
    // gives the three warnings.
    WriteSaveFile(kNotesPath, R"({"notes": [
        {"name": "good", "count": 1},
        {"name": "no count"},
        {"name": "wrong type", "count": "three"},
        7,
        {"name": "also good", "count": 2}
    ]})");
    NoteRepository repository(kNotesPath);
    EXPECT_EQ(Names(repository.Data()), (std::vector<std::string>{"good", "also good"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Record 1 of 'notes'"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(std::filesystem::exists(SavePath(kNotesPath))) << "a file with readable records is not moved aside";
}

// The first "twin" has count 1 and the second 3, so finding 1 shows that the earlier record won.
// Both kinds of repository follow this rule and name the path in the warning exactly as it was
// given to them.
TEST_F(GenericsTest, DuplicateIdsKeepTheFirstWithAWarning) {
    const char* text = R"({"notes": [
        {"name": "twin", "count": 1}, {"name": "other", "count": 2}, {"name": "twin", "count": 3}]})";
    WriteSaveFile(kNotesPath, text);
    NoteRepository saved(kNotesPath);
    EXPECT_EQ(Names(saved.Data()), (std::vector<std::string>{"twin", "other"}));
    EXPECT_EQ(saved.Find("twin")->count, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Two records with ID 'twin' in 'Chapter7/HomeStory/notes.json'"));

    log.Clear();
    SetDataFile("Data/Chapter7/HomeStory/notes", text);
    StaticNotes fixed("Data/Chapter7/HomeStory/notes");
    EXPECT_EQ(Names(fixed.Data()), (std::vector<std::string>{"twin", "other"}));
    EXPECT_EQ(fixed.Find("twin")->count, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Two records with ID 'twin' in 'Data/Chapter7/HomeStory/notes'"));
}

TEST_F(GenericsTest, ANonAsciiValueIsWrittenAsAnEscapeAndRoundTrips) {
    // Covers two-, three- and four-byte UTF-8. The die is U+1F3B2, beyond 16 bits, so JSON escapes
    // need a surrogate pair: 0x1F3B2 - 0x10000 is 0xF3B2, whose upper ten bits give d83c and lower
    // ten dfb2.
    const std::string name = "caf\xC3\xA9 \xC8\x99i \xE2\x82\xAC \xF0\x9F\x8E\xB2";  // café și € and a die
    {
        NoteRepository repository(kNotesPath);
        repository.Add(Note(name, 1));
    }
    const std::string text = SaveFileText(kNotesPath);
    // The unsigned type is essential: where char is signed, bytes above 0x7F would be negative and
    // pass the comparison unnoticed.
    for (unsigned char c : text) ASSERT_LT(c, 0x80) << "the save file stays ASCII";
    EXPECT_NE(text.find("caf\\u00e9 \\u0219i \\u20ac \\ud83c\\udfb2"), std::string::npos) << text;

    NoteRepository reloaded(kNotesPath);
    ASSERT_EQ(reloaded.Data().Size(), 1u);
    EXPECT_NE(reloaded.Find(name), nullptr);
}

TEST_F(GenericsTest, AHandWrittenUtf8SaveFileReadsAsAsciiWithQuestionMarks) {
    WriteSaveFile(kNotesPath, "{\"notes\": [{\"name\": \"f\xC3\xBCnf\", \"count\": 5}, {\"name\": \"six\", \"count\": 6}]}");
    NoteRepository repository(kNotesPath);
    EXPECT_NE(repository.Find("f??nf"), nullptr);
    EXPECT_NE(repository.Find("six"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(std::filesystem::exists(SavePath(std::string(kNotesPath) + ".corrupt")));
}

TEST_F(GenericsTest, AMissingOrBrokenDataFileIsLoggedAndReadAsFarAsItGoes) {
    StaticNotes missing("Data/Chapter7/HomeStory/notes");
    EXPECT_TRUE(missing.Data().Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data/Chapter7/HomeStory/notes"));

    log.Clear();
    // The first record is complete, but the document ends too early to parse, so not even that
    // record is kept.
    SetDataFile("Data/Chapter8/CatacombsStory/notes", R"({"notes": [{"name": "a", "count": 1}, )");
    StaticNotes broken("Data/Chapter8/CatacombsStory/notes");
    EXPECT_TRUE(broken.Data().Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data/Chapter8/CatacombsStory/notes"));

    log.Clear();
    // This document parses and only the list has the wrong type, so a warning is expected here
    // where the two cases above log an error.
    SetDataFile("Data/Chapter9/DesertStory/notes", R"({"notes": "not a list"})");
    StaticNotes wrongShape("Data/Chapter9/DesertStory/notes");
    EXPECT_TRUE(wrongShape.Data().Empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// The paths climb out directly, climb out after entering a folder, are absolute, or are empty. In
// the second, one step down and two up still end above the save folder, so checking only the start
// of a path is not enough.
TEST_F(GenericsTest, SavePathsCannotLeaveTheSaveFolder) {
    const auto outside = saveFolder.parent_path() / "outside.json";
    for (const std::string& path : {std::string("../outside.json"), std::string("Chapter7/../../outside.json"),
                                    outside.string(), std::string("")}) {
        log.Clear();
        EXPECT_FALSE(Game::SaveFile::IsSafeRelativePath(path)) << path;
        EXPECT_FALSE(Game::SaveFile::Write(path, Engine::Json::object())) << path;
        EXPECT_FALSE(Game::SaveFile::Read(path).has_value());
        EXPECT_FALSE(Game::SaveFile::Exists(path));
        // At least one and not exactly one, because several of the calls above may each log the
        // refusal.
        EXPECT_GE(log.Count(LogLevel::Error), 1u) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_EQ(Game::StorySavePath("Chapter7", "HomeStory", "notes.json"), kNotesPath);
    EXPECT_EQ(Game::StoryDataPath("Chapter7", "HomeStory", "notes"), "Data/Chapter7/HomeStory/notes");
}

TEST_F(GenericsTest, AProviderBuildsEveryStoryOnceAndHandsOutItsInstances) {
    // All four stories get a file although only two are looked into, because the provider builds
    // the whole set at first use.
    SetDataFile("Data/Chapter7/HomeStory/notes", R"({"notes": [{"name": "home", "count": 7}]})");
    SetDataFile("Data/Chapter10/TempleStory/notes", R"({"notes": [{"name": "temple", "count": 10}]})");
    SetDataFile("Data/Chapter8/CatacombsStory/notes", R"({"notes": []})");
    SetDataFile("Data/Chapter9/DesertStory/notes", R"({"notes": []})");

    auto& provider = StaticNotesProvider::Instance();
    // Checked before any GetInstance() call, so the four builds can only come from creating the
    // provider.
    EXPECT_EQ(staticNotesBuilt, 4);
    EXPECT_EQ(&StaticNotesProvider::Instance(), &provider);
    EXPECT_EQ(staticNotesBuilt, 4) << "a provider builds its stories once";
    EXPECT_NE(provider.GetInstance("Chapter7", "HomeStory")->Find("home"), nullptr);
    EXPECT_NE(provider.GetInstance("Chapter10", "TempleStory")->Find("temple"), nullptr);
    // Chapter and story both exist but do not belong together; the answer is null and a logged
    // error, not the nearest match.
    EXPECT_EQ(provider.GetInstance("Chapter7", "TempleStory"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no story 'TempleStory' in chapter 'Chapter7'."));
    EXPECT_EQ(provider.GetInstance("Chapter1", "HomeStory"), nullptr);
}

TEST_F(GenericsTest, ProvidersOfOneStoryAreWiredToEachOtherAndResetTogether) {
    // The service provider is used first: it creates the repository provider it needs.
    auto& services = NoteServiceProvider::Instance();
    // The repository provider has not been asked for by this test, so it can only exist because
    // building the services created it.
    EXPECT_TRUE(StaticNotesProvider::Exists());
    for (const auto& path : Game::StoryResourceFolderManager::AllStoryPaths()) {
        EXPECT_EQ(services.GetInstance(path.ChapterFolder, path.StoryFolder)->repository,
                  StaticNotesProvider::Instance().GetInstance(path.ChapterFolder, path.StoryFolder));
    }
    // Both have to go together: a service provider left behind would hold pointers into
    // repositories that are already destroyed.
    Game::ProviderRegistry::ResetAll();
    EXPECT_FALSE(NoteServiceProvider::Exists());
    EXPECT_FALSE(StaticNotesProvider::Exists());
    staticNotesBuilt = 0;
    StaticNotesProvider::Instance();
    EXPECT_EQ(staticNotesBuilt, 4) << "after a reset the next use builds afresh";
}

TEST_F(GenericsTest, ASaveFileTooDeepOrTooLargeIsMovedAsideAndReadEmpty) {
    const std::string deep = R"({"notes": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The root object, the list and the record are three levels, and 63 brackets bring that to 66.
    // The accepted text further down has 61 brackets, which makes exactly 64.
    const std::string tooDeep = R"({"notes": [{"name": "a", "count": 1, "x": )" + std::string(63, '[') + std::string(63, ']') + "}]}";
    // 2 << 20 is 2,097,152, so the name alone fills 2 MiB and the rest of the text pushes the file
    // beyond that.
    const std::string large = R"({"notes": [{"name": ")" + std::string(2 << 20, 'a') + R"(", "count": 1}]})";
    for (const auto& [text, aside] : {std::pair{deep, ".corrupt"}, std::pair{tooDeep, ".corrupt.2"}, std::pair{large, ".corrupt.3"}}) {
        SCOPED_TRACE(text.size());
        WriteSaveFile(kNotesPath, text);
        log.Clear();
        NoteRepository repository(kNotesPath);
        EXPECT_TRUE(repository.Data().Empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, SavePath(kNotesPath).string()));
        // Compares sizes only, so that a failure does not print megabytes of text.
        EXPECT_EQ(SaveFileText(std::string(kNotesPath) + aside).size(), text.size());
        // Saving must work again right after the damage. With a single save per round there is no
        // earlier version to keep as a good copy, so the next round again reads as empty and is
        // not restored.
        repository.Add(Note("new", 1));
        EXPECT_EQ(Names(NoteRepository(kNotesPath).Data()), (std::vector<std::string>{"new"}));
    }
    // The nested lists sit under "x", a key the note reader never looks at, so only the depth
    // limit can decide whether this file is read.
    const std::string deepEnough = R"({"notes": [{"name": "a", "count": 1, "x": )" + std::string(61, '[') + std::string(61, ']') + "}]}";
    WriteSaveFile(kNotesPath, deepEnough);
    EXPECT_EQ(Names(NoteRepository(kNotesPath).Data()), (std::vector<std::string>{"a"})) << "64 levels are read";
}
