/*
 * Picks the language service for menu texts, preferring the one the game controller holds and
 * falling back to the provider's instance for a fixed chapter and story.
 */
#include "Framework/Menus/MenuTexts.h"

#include "GameController/GameController.h"
#include "GameController/Languages/LanguageProviders.h"

namespace Game {
namespace {
constexpr const char* TextsChapter = "Chapter7";
constexpr const char* TextsStory = "HomeStory";
}  // namespace

LanguageService* MenuLanguageService() {
    if (LanguageService* current = GameController::Instance().LanguageService()) return current;
    return LanguageServiceProvider::Instance().GetInstance(TextsChapter, TextsStory);
}

}  // namespace Game
