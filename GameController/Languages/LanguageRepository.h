#pragma once

#include "GameController/Generics/AbstractStaticDataRepository.h"
#include "GameController/Languages/LanguageJSON.h"
#include "GameController/Languages/TranslatedString.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

// A story's texts: its own texts file followed by the global one, in one dictionary.
class LanguageRepository : public AbstractStaticDataRepository<TranslatedString, LanguageParentJSON> {
public:
    using Texts = std::vector<TranslatedString>;

    LanguageRepository(std::string resourcePath, std::string globalResourcePath);
    // With the global texts read already (they are the same for every story).
    LanguageRepository(std::string resourcePath, std::string globalResourcePath, std::shared_ptr<const Texts> globalTexts);

    // The texts of one texts file, in file order.
    static Texts ReadTexts(const std::string& resourcePath);

    // The text of the key in the stored language; empty when the key is in neither file.
    std::string GetText(const std::string& key) const;

    const std::string& GlobalStoragePath() const { return globalStoragePath; }

protected:
    void LoadData() override;
    std::vector<TranslatedString> Deserialize(const LanguageParentJSON& rawData) override;

private:
    // Moves the texts out of the file's records: a story's texts are most of its data.
    static Texts ToTexts(LanguageParentJSON&& rawData);

    std::string globalStoragePath;
    std::shared_ptr<const Texts> globalTexts;
};

}  // namespace Game
