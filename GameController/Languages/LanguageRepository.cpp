/*
 * Joins a story's texts with the global ones in a single dictionary and looks them up in the
 * player's current language. The story's file is added before the global texts, which come from a
 * list passed in or, without one, from their own file.
 */
#include "GameController/Languages/LanguageRepository.h"

#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"

namespace Game {

LanguageRepository::LanguageRepository(std::string resourcePath, std::string globalResourcePath)
    : AbstractStaticDataRepository(std::move(resourcePath)), globalStoragePath(std::move(globalResourcePath)) {
    // A virtual call in a constructor runs this class's own version, so a further derived class
    // could not replace the loading here.
    LoadData();
}

LanguageRepository::LanguageRepository(std::string resourcePath, std::string globalResourcePath,
                                       std::shared_ptr<const Texts> globalTexts)
    : AbstractStaticDataRepository(std::move(resourcePath)),
      globalStoragePath(std::move(globalResourcePath)),
      globalTexts(std::move(globalTexts)) {
    LoadData();
}

LanguageRepository::Texts LanguageRepository::ReadTexts(const std::string& resourcePath) {
    return ToTexts(ConvertRoot<LanguageParentJSON>(DataFile::Load(resourcePath), resourcePath));
}

void LanguageRepository::LoadData() {
    data.Clear();
    AddRecords(ReadTexts(fileStoragePath), fileStoragePath);
    if (!globalTexts) {
        AddRecords(ReadTexts(globalStoragePath), globalStoragePath);
        return;
    }
    for (const TranslatedString& text : *globalTexts) {
        const std::string id = text.ID();
        // The shared list is only read, since other stories' repositories use it too; the
        // dictionary is given the text under its key.
        if (!data.Add(id, text)) WarnDuplicateRecord(id, globalStoragePath);
    }
}

std::vector<TranslatedString> LanguageRepository::Deserialize(const LanguageParentJSON& rawData) {
    // ToTexts empties the records it is given, so it works on a copy and leaves the caller's data
    // intact.
    return ToTexts(LanguageParentJSON(rawData));
}

LanguageRepository::Texts LanguageRepository::ToTexts(LanguageParentJSON&& rawData) {
    std::vector<TranslatedString> texts;
    texts.reserve(rawData.texts.size());
    for (auto& text : rawData.texts) {
        // All four languages are entered even when a translation is empty, so GetText returns an
        // empty string for it, not the English text.
        std::map<Language, std::string> strings;
        strings.emplace(Language::English, std::move(text.languages.english));
        strings.emplace(Language::Romanian, std::move(text.languages.romanian));
        strings.emplace(Language::German, std::move(text.languages.german));
        strings.emplace(Language::French, std::move(text.languages.french));
        texts.emplace_back(std::move(text.key), std::move(strings));
    }
    return texts;
}

std::string LanguageRepository::GetText(const std::string& key) const {
    const TranslatedString* text = data.Find(key);
    if (!text) return {};
    // The language is asked for at each lookup, so a changed setting takes effect without
    // reloading the texts.
    const auto found = text->Strings.find(PlayerPrefsService::Instance().CurrentLanguage());
    return found == text->Strings.end() ? std::string() : found->second;
}

}  // namespace Game
