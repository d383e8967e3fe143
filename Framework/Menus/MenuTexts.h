#pragma once

namespace Game {

class LanguageService;

// The texts for the settings screens: the current story's, and outside a story those that every
// screen outside a story uses (the first story's, which hold the global texts too).
LanguageService* MenuLanguageService();

}  // namespace Game
