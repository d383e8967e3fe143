#pragma once

#include "Engine/Platform/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The language the device is set to, as far as the game tells languages apart.
enum class SystemLanguage { Unknown, English, French, German, Romanian, Spanish, Italian, Portuguese, Dutch, Russian };

// What the device offers the game: its preferred languages and a browser. The window backend
// installs its own; without one a headless default reads the locale environment variables and
// opens nothing.
class SystemServices {
public:
    virtual ~SystemServices() = default;
    // Language codes of the preferred locales, most preferred first ("ro", "en").
    virtual std::vector<std::string> PreferredLanguageCodes() = 0;
    // Opens an address already checked to be http or https; false when it could not be opened.
    virtual bool OpenBrowser(const std::string& url) = 0;
};

// Device services for game code: system language, opening a web page, quitting.
class System {
public:
    // The first preferred locale's language; Unknown when it is none of SystemLanguage's.
    static SystemLanguage Language();
    // The first preferred locale's lower-case language code; empty when none is known.
    static std::string LanguageCode();
    static SystemLanguage LanguageFromCode(std::string_view code);

    // Opens an http or https address in the browser. Anything else (another scheme, no host,
    // spaces or control characters) is refused with a warning. False when nothing was opened.
    static bool OpenUrl(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);

    // Asks the frame loop to quit at the end of the current frame.
    static void Quit();
    static bool QuitRequested();

    // Raised by the window backend when the device is about to send the game to the background,
    // where it may be stopped without another word: what the player did must be saved by the
    // time the handlers return.
    static Event<>& WillEnterBackground();

    // Installs the device's services (nullptr: the headless default). Not owned.
    static void SetServices(SystemServices* services);
    // Test double: a language code used instead of the device's.
    static void SetLanguageCodeOverride(std::optional<std::string> code);
    // Forgets the quit request and the override, and returns to the headless default.
    static void Reset();
};

}  // namespace Engine
