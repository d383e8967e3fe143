#include "GameController/Languages/LanguageRepository.h"

#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"

namespace Game {

LanguageRepository::LanguageRepository(std::string resourcePath, std::string globalResourcePath)
    : AbstractStaticDataRepository(std::move(resourcePath)), globalStoragePath(std::move(globalResourcePath)) {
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
    LoadFromFile(fileStoragePath);
    if (!globalTexts) {
        LoadFromFile(globalStoragePath);
        return;
    }
    for (const TranslatedString& text : *globalTexts) {
        const std::string id = text.ID();
        if (!data.Add(id, text)) WarnDuplicateRecord(id, globalStoragePath);
    }
}

std::vector<TranslatedString> LanguageRepository::Deserialize(const LanguageParentJSON& rawData) { return ToTexts(rawData); }

LanguageRepository::Texts LanguageRepository::ToTexts(const LanguageParentJSON& rawData) {
    std::vector<TranslatedString> texts;
    texts.reserve(rawData.texts.size());
    for (const auto& text : rawData.texts) {
        texts.emplace_back(text.key, std::map<Language, std::string>{
                                         {Language::English, text.languages.english},
                                         {Language::Romanian, text.languages.romanian},
                                         {Language::German, text.languages.german},
                                         {Language::French, text.languages.french},
                                     });
    }
    return texts;
}

std::string LanguageRepository::GetText(const std::string& key) const {
    const TranslatedString* text = data.Find(key);
    if (!text) return {};
    const auto found = text->Strings.find(PlayerPrefsService::Instance().CurrentLanguage());
    return found == text->Strings.end() ? std::string() : found->second;
}

}  // namespace Game
