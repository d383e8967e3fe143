/*
 * Runs item definitions and the inventory against real JSON files: the fixture supplies the
 * story's item data, and the tests then act through the service providers. An inventory takes its
 * starting state from inventory.json, so a test that needs saved items writes that file before it
 * first calls Inventory(). From then on the tests compare four things: item positions, the events
 * raised and their order, the warnings logged, and the text left in the file. ResetSingletons
 * stands in for a restart of the game, after which services must be fetched again.
 */
#include "GameStateTestSupport.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Json.h"
#include "GameController/Inventory/InventoryProviders.h"
#include "GameController/Items/ItemDefinitionProviders.h"

#include <string>
#include <vector>

using Game::InventoryChangedEventArgs;
using Game::OwnedItem;
using Game::SelectedItemChangedEventArgs;

namespace {

// Relative to the save folder; SavePath turns it into the full path. It must name the same story
// as Inventory(), or the tests would look at a file the service never touches.
constexpr const char* kInventoryFile = "Chapter7/HomeStory/inventory.json";

class ItemsInventoryTest : public GameStateTest {
protected:
    // The base set-up runs first, then the data files are put in place before a test can fetch a
    // service. The item order matters: it is deliberately not alphabetical, and one test checks
    // that it is kept.
    void SetUp() override {
        GameStateTest::SetUp();
        SetDataFile("Data/Chapter7/HomeStory/items", R"({"items": [
            {"name": "key", "path": "Items/key"},
            {"name": "lamp", "path": "Items/lamp"},
            {"name": "rope", "path": "Items/rope"},
            {"name": "bait", "path": "Items/bait"},
            {"name": "coin", "path": "Items/coin"}
        ]})");
        // The other three stories get a valid but empty list, so the five items above belong to
        // HomeStory alone.
        for (const char* story : {"Data/Chapter8/CatacombsStory/items", "Data/Chapter9/DesertStory/items",
                                  "Data/Chapter10/TempleStory/items"}) {
            SetDataFile(story, R"({"items": []})");
        }
    }

    // Registration is a static call rather than part of the fixture, so the loader is taken out
    // here before the base cleans up. A test that starts by expecting no template must not depend
    // on which test ran before it.
    void TearDown() override {
        Game::TemplateLoader::Register(nullptr);
        GameStateTest::TearDown();
    }

    // Dereferences without a check, which holds because Chapter7 and HomeStory belong together. A
    // chapter and story that do not match give null.
    Game::ItemDefinitionService& Items() {
        return *Game::ItemDefinitionServiceProvider::Instance().GetService("Chapter7", "HomeStory");
    }
    Game::InventoryService& Inventory() {
        return *Game::InventoryServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
    }
    // Gives null for a name the story does not define. Some tests pass that null straight on to
    // AddItem to check how it is handled.
    const Game::ItemDefinition* Item(const std::string& name) { return Items().Find(name); }

    // A failed ASSERT returns only from this helper, not from the calling test, and it compiles
    // only in a function returning void.
    void WriteInventoryFile(const std::string& json) {
        ASSERT_TRUE(Engine::Files::WriteAtomic(SavePath(kInventoryFile), json));
    }
    // A missing file and an unparsable one both give JSON null, so a comparison with expected
    // content fails as an ordinary mismatch.
    Engine::Json ReadInventoryFile() {
        auto text = Engine::Files::Read(SavePath(kInventoryFile));
        if (!text) return nullptr;
        return Engine::JsonText::Parse(*text).value_or(nullptr);
    }
    // Names come in file order, which is not position order. The parsed file is kept in a local
    // because the loop walks a reference into it; a temporary would be gone before the first pass.
    // The file has to exist, since at() throws on JSON null.
    std::vector<std::string> FileNames() {
        std::vector<std::string> names;
        const Engine::Json file = ReadInventoryFile();
        for (const auto& record : file.at("owned")) names.push_back(record.at("name"));
        return names;
    }

    // Every event of the inventory, in order, as text.
    std::vector<std::string> events;
    // Holds the subscriptions for the length of the test. It is declared after events, so it is
    // destroyed before the vector its handlers write to.
    Engine::SubscriptionBag subscriptions;
    // Call this after the preparing steps, so that only the later events are recorded. A selection
    // is written as old then new, with a dash for none: "selected key -" means key was selected
    // and now nothing is.
    void RecordEvents() {
        subscriptions.Add(Inventory().InventoryChanged.Subscribe([this](void*, const InventoryChangedEventArgs& e) {
            events.push_back(std::string(e.Type == InventoryChangedEventArgs::ChangeType::ADD ? "add " : "remove ") +
                             e.Item.ItemDefinition->Name);
        }));
        subscriptions.Add(Inventory().SelectedChanged.Subscribe([this](void*, const SelectedItemChangedEventArgs& e) {
            events.push_back("selected " + (e.LastItem ? e.LastItem->ID() : "-") + " " +
                             (e.NewItem ? e.NewItem->ID() : "-"));
        }));
    }
};

// Has no content because the tests only ask whether a template came back.
class FakeTemplate : public Game::TemplateHandle {};

// Knows the single path Items/key and answers null for others. The counter goes up before the path
// is compared, so failed loads count too.
class FakeTemplateLoader : public Game::ITemplateLoader {
public:
    std::shared_ptr<const Game::TemplateHandle> LoadTemplate(const std::string& resourcePath) override {
        ++loads;
        return resourcePath == "Items/key" ? std::make_shared<FakeTemplate>() : nullptr;
    }
    int loads = 0;
};

// The expected list starts with key and ends with coin, so a container sorted by name, which would
// start with bait, fails here.
TEST_F(ItemsInventoryTest, DefinitionsAreFoundByExactNameInFileOrder) {
    ASSERT_NE(Item("lamp"), nullptr);
    EXPECT_EQ(Item("lamp")->ResourcePath, "Items/lamp");
    EXPECT_EQ(Item("Lamp"), nullptr);
    EXPECT_EQ(Item("sword"), nullptr);
    std::vector<std::string> names;
    for (const auto& [name, item] : Items().Items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"key", "lamp", "rope", "bait", "coin"}));
    EXPECT_EQ(Items().FileStoragePath(), "Data/Chapter7/HomeStory/items");
    // TempleStory is a real story but belongs to Chapter10, so the pair is refused. The check
    // below shows that neither this nor the failed name lookups log a warning.
    EXPECT_EQ(Game::ItemDefinitionServiceProvider::Instance().GetService("Chapter7", "TempleStory"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

// Without a loader the template is null. After registration, two calls for key and one for lamp
// make three loads, so a found template is not cached and a null result still reaches the loader.
TEST_F(ItemsInventoryTest, ItemTemplatesComeFromTheRegisteredLoaderOnEveryCall) {
    EXPECT_EQ(Item("key")->GetItemTemplate(), nullptr);
    auto loader = std::make_shared<FakeTemplateLoader>();
    Game::TemplateLoader::Register(loader);
    EXPECT_NE(Item("key")->GetItemTemplate(), nullptr);
    EXPECT_NE(Item("key")->GetItemTemplate(), nullptr);
    EXPECT_EQ(Item("lamp")->GetItemTemplate(), nullptr);
    EXPECT_EQ(loader->loads, 3);
}

TEST_F(ItemsInventoryTest, NewItemsTakeTheLowestFreePosition) {
    // The next field holds the positions expected for bait and then coin, added in that order to
    // the saved items.
    struct Case {
        std::string saved;
        std::vector<int> next;
    };
    // In the second case 0, 1 and 3 are taken, so bait fills the gap at 2 and coin goes to 4. In
    // the third, 1 and 2 are taken, so bait gets 0 and coin 3.
    const std::vector<Case> cases = {
        {R"({"owned": []})", {0, 1}},
        {R"({"owned": [{"name": "key", "position": 0, "content": ""}, {"name": "lamp", "position": 1, "content": ""},
                       {"name": "rope", "position": 3, "content": ""}]})",
         {2, 4}},
        {R"({"owned": [{"name": "key", "position": 2, "content": ""}, {"name": "lamp", "position": 1, "content": ""}]})",
         {0, 3}},
        // The key's unusable position is replaced by the lowest free one, 1.
        {R"({"owned": [{"name": "key", "position": -1, "content": ""}, {"name": "lamp", "position": 0, "content": ""}]})",
         {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // The order matters: drop the old services, write the file, then fetch the inventory. A
        // service left over from the previous case would still hold that case's items.
        ResetSingletons();
        WriteInventoryFile(c.saved);
        auto& inventory = Inventory();
        inventory.AddItem(Item("bait"));
        inventory.AddItem(Item("coin"));
        EXPECT_EQ(inventory.FindOwned("bait")->ItemPosition, c.next[0]);
        EXPECT_EQ(inventory.FindOwned("coin")->ItemPosition, c.next[1]);
    }
}

// Key has 0 and lamp 1. Removing key frees 0 without moving lamp, and rope takes it, so rope sorts
// before lamp although it was added later.
TEST_F(ItemsInventoryTest, ARemovedItemsPositionIsReused) {
    auto& inventory = Inventory();
    inventory.AddItem(Item("key"));
    inventory.AddItem(Item("lamp"));
    inventory.RemoveItem(Item("key"));
    inventory.AddItem(Item("rope"));
    EXPECT_EQ(inventory.FindOwned("rope")->ItemPosition, 0);
    std::vector<std::string> sorted;
    for (const auto& item : inventory.SortedOwned()) sorted.push_back(item.ItemDefinition->Name);
    EXPECT_EQ(sorted, (std::vector<std::string>{"rope", "lamp"}));
}

TEST_F(ItemsInventoryTest, AddingAnOwnedItemAgainChangesNothing) {
    auto& inventory = Inventory();
    inventory.AddItem(Item("bait"), "1234");
    const auto fileBefore = Engine::Files::Read(SavePath(kInventoryFile));
    // Recording starts after the first add, so an empty list speaks for the second add alone.
    RecordEvents();
    inventory.AddItem(Item("bait"), "9999");
    EXPECT_EQ(inventory.FindOwned("bait")->Content, "1234");
    EXPECT_EQ(inventory.FindOwned("bait")->ItemPosition, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Engine::Files::Read(SavePath(kInventoryFile)), fileBefore);
}

// Fixes the order inside RemoveItem: the file is written, the selection is cleared and announced,
// and only then is the removal announced.
TEST_F(ItemsInventoryTest, RemovingTheSelectedItemSavesThenClearsTheSelectionThenReports) {
    auto& inventory = Inventory();
    inventory.AddItem(Item("key"));
    inventory.AddItem(Item("lamp"));
    inventory.SetSelectedItem(*inventory.FindOwned("key"));
    RecordEvents();
    // Runs during the removal and reads the file at that moment, which must already lack key. It
    // stays subscribed, so it also runs when lamp is selected below; that selection has to come
    // before rope is added, while the file still lists lamp alone.
    subscriptions.Add(inventory.SelectedChanged.Subscribe([this](void*, const SelectedItemChangedEventArgs&) {
        EXPECT_EQ(FileNames(), (std::vector<std::string>{"lamp"}));
    }));

    inventory.RemoveItem(Item("key"));
    EXPECT_EQ(events, (std::vector<std::string>{"selected key -", "remove key"}));
    EXPECT_FALSE(inventory.SelectedItem());

    events.clear();
    inventory.SetSelectedItem(*inventory.FindOwned("lamp"));
    inventory.AddItem(Item("rope"));
    inventory.RemoveItem(Item("rope"));
    // Coin was never owned, so removing it raises nothing. Removing rope, which was not selected,
    // raised no selection event either.
    inventory.RemoveItem(Item("coin"));
    EXPECT_EQ(events, (std::vector<std::string>{"selected - lamp", "add rope", "remove rope"}));
    EXPECT_EQ(inventory.SelectedItem()->ItemDefinition->Name, "lamp");
}

// Setting the same selection again still raises, even from none to none, so a handler cannot
// assume that old and new differ.
TEST_F(ItemsInventoryTest, SelectingRaisesEveryTime) {
    auto& inventory = Inventory();
    inventory.AddItem(Item("key"));
    RecordEvents();
    // A copy, so the value passed in does not depend on a pointer into the inventory's own
    // storage.
    const OwnedItem key = *inventory.FindOwned("key");
    inventory.SetSelectedItem(key);
    inventory.SetSelectedItem(key);
    inventory.SetSelectedItem(std::nullopt);
    inventory.SetSelectedItem(std::nullopt);
    EXPECT_EQ(events,
              (std::vector<std::string>{"selected - key", "selected key key", "selected key -", "selected - -"}));
}

TEST_F(ItemsInventoryTest, TheFileHoldsEveryOwnedItemAndReadsBack) {
    auto& inventory = Inventory();
    EXPECT_FALSE(Engine::Files::Exists(SavePath(kInventoryFile)));
    inventory.AddItem(Item("key"));
    inventory.AddItem(Item("bait"), "Bait \xC3\xA9");
    EXPECT_EQ(ReadInventoryFile(), Engine::Json::parse(R"({"owned": [
        {"name": "key", "position": 0, "content": ""},
        {"name": "bait", "position": 1, "content": "Bait \u00e9"}]})"));

    // The reference above belongs to the old service and must not be used from here on. The new
    // inventory can know bait only from the file.
    ResetSingletons();
    const OwnedItem* bait = Inventory().FindOwned("bait");
    ASSERT_NE(bait, nullptr);
    EXPECT_EQ(bait->ItemPosition, 1);
    EXPECT_EQ(bait->Content, "Bait \xC3\xA9");
    // Compares addresses: a loaded item points at the story's own definition, found again through
    // its saved name.
    EXPECT_EQ(bait->ItemDefinition, Item("bait"));
}

// The unknown sword is dropped without a warning and does not hold its position, so lamp gets 0
// while key stays at 1. The file then lists key first, because it keeps the order of owning, not
// of position.
TEST_F(ItemsInventoryTest, SavedItemsTheStoryLacksAreDroppedAndLeaveTheFileAtTheNextWrite) {
    WriteInventoryFile(R"({"owned": [{"name": "sword", "position": 0, "content": ""},
                                     {"name": "key", "position": 1, "content": "x"}]})");
    auto& inventory = Inventory();
    EXPECT_FALSE(inventory.HasItem("sword"));
    EXPECT_TRUE(inventory.HasItem("key"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    inventory.AddItem(Item("lamp"));
    EXPECT_EQ(inventory.FindOwned("lamp")->ItemPosition, 0);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"key", "lamp"}));
}

// Reset deletes the file and announces the cleared selection but sends no removal event for key,
// so a listener to InventoryChanged alone does not hear of it.
TEST_F(ItemsInventoryTest, ResetEmptiesTheInventoryAndClearsTheSelection) {
    auto& inventory = Inventory();
    inventory.AddItem(Item("key"));
    inventory.SetSelectedItem(*inventory.FindOwned("key"));
    RecordEvents();
    inventory.Reset();
    EXPECT_FALSE(Engine::Files::Exists(SavePath(kInventoryFile)));
    EXPECT_TRUE(inventory.Owned().Empty());
    EXPECT_FALSE(inventory.HasItem("key"));
    EXPECT_FALSE(inventory.SelectedItem());
    EXPECT_EQ(events, (std::vector<std::string>{"selected key -"}));

    // With nothing selected a second Reset stays silent, unlike SetSelectedItem(nullopt), which
    // raises each time.
    inventory.Reset();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ItemsInventoryTest, NamesAreCaseSensitiveAndAMissingNameIsNoError) {
    auto& inventory = Inventory();
    inventory.AddItem(Item("key"));
    EXPECT_TRUE(inventory.HasItem("key"));
    EXPECT_FALSE(inventory.HasItem("Key"));
    EXPECT_EQ(inventory.FindOwned("Key"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

// Item("sword") is null because the story lacks it, so both calls pass null and each logs one
// warning.
TEST_F(ItemsInventoryTest, AddingOrRemovingNothingWarnsAndChangesNothing) {
    auto& inventory = Inventory();
    RecordEvents();
    inventory.AddItem(Item("sword"), "x");
    inventory.RemoveItem(nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(inventory.Owned().Empty());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Engine::Files::Exists(SavePath(kInventoryFile)));
}

}  // namespace

namespace {

TEST_F(ItemsInventoryTest, AStoredPositionTheBarCannotShowMovesToTheLowestFreeOneWithAWarning) {
    // Each unusable value is read without an undefined conversion and replaced; the first of
    // two items at one position keeps it.
    WriteInventoryFile(R"({"owned": [
        {"name": "key", "position": 1e23, "content": "a"},
        {"name": "lamp", "position": 1, "content": ""},
        {"name": "rope", "position": 2.5, "content": ""},
        {"name": "bait", "position": 1, "content": ""},
        {"name": "coin", "position": 4.0, "content": ""}
    ]})");
    // Usable positions are claimed first: lamp 1 and coin 4. The others then fill the gaps in file
    // order: key 0, rope 2, bait 3. Those three moves are the three warnings.
    auto& inventory = Inventory();
    EXPECT_EQ(inventory.FindOwned("key")->ItemPosition, 0);
    EXPECT_EQ(inventory.FindOwned("key")->Content, "a");
    EXPECT_EQ(inventory.FindOwned("lamp")->ItemPosition, 1);
    EXPECT_EQ(inventory.FindOwned("rope")->ItemPosition, 2);
    EXPECT_EQ(inventory.FindOwned("bait")->ItemPosition, 3);
    EXPECT_EQ(inventory.FindOwned("coin")->ItemPosition, 4) << "a whole number written as 4.0 is kept";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'key'"));

    // Inserted as raw JSON: values just outside 0 to 1000, the limits of 64-bit integers, a huge
    // negative number, a fraction, and values that are not numbers at all.
    const std::vector<std::string> unusable = {"-1", "1001", "9223372036854775807", "18446744073709551615",
                                               "-9223372036854775808", "-1e300", "0.5", "\"0\"", "null", "[0]"};
    for (const std::string& value : unusable) {
        SCOPED_TRACE(value);
        ResetSingletons();
        // Cleared for each value, so the count of one below belongs to this load only.
        log.Clear();
        WriteInventoryFile(R"({"owned": [{"name": "lamp", "position": 0, "content": ""},
                                         {"name": "key", "position": )" + value + R"(, "content": ""}]})");
        EXPECT_EQ(Inventory().FindOwned("key")->ItemPosition, 1);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    }
    ResetSingletons();
    // Key has no position field and gets 0, the lowest free one. The upper end of the range is
    // inclusive: 1000 is kept, while 1001 was replaced above.
    WriteInventoryFile(R"({"owned": [{"name": "key", "content": ""}, {"name": "lamp", "position": 1000, "content": ""}]})");
    EXPECT_EQ(Inventory().FindOwned("key")->ItemPosition, 0) << "a missing position too";
    EXPECT_EQ(Inventory().FindOwned("lamp")->ItemPosition, 1000) << "the bar's last cell is usable";
}

}  // namespace
