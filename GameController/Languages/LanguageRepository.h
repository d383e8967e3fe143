#pragma once

#include "GameController/Generics/AbstractStaticDataRepository.h"
#include "GameController/Languages/LanguageJSON.h"
#include "GameController/Languages/TranslatedString.h"

#include <string>
#include <vector>

namespace Game {

// A story's texts: its own texts file followed by the global one, in one dictionary.
class LanguageRepository : public AbstractStaticDataRepository<TranslatedString, LanguageParentJSON> {
public:
    LanguageRepository(std::string resourcePath, std::string globalResourcePath);

    // The text of the key in the stored language; empty when the key is in neither file.
    std::string GetText(const std::string& key) const;

    const std::string& GlobalStoragePath() const { return globalStoragePath; }

protected:
    void LoadData() override;
    std::vector<TranslatedString> Deserialize(const LanguageParentJSON& rawData) override;

private:
    std::string globalStoragePath;
};

}  // namespace Game
