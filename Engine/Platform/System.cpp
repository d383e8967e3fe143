/*
 * Answers language questions, opens web addresses and carries the quit request for the game. The
 * device side sits behind SystemServices: CurrentServices picks the installed object or the
 * default one that reads environment variables. Language codes pass through CodeOfLocale, whether
 * they come from the device, the override or a caller, so they compare in one form. The services
 * pointer and the override share one mutex, while the quit request is a separate atomic flag.
 */
#include "Engine/Platform/System.h"

#include "Engine/Platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

// "ro_RO.UTF-8" -> "ro"; "C" and "POSIX" name no language.
std::string CodeOfLocale(std::string_view locale) {
    // Without a separator `end` is npos and substr takes the whole text, so "EN" becomes "en".
    const size_t end = locale.find_first_of("_-.@");
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code == "c" || code == "posix") return "";
    // Anything but letters is refused as a whole, so a code with a digit gives an empty string
    // rather than a shortened code.
    const bool letters = !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); });
    return letters ? code : "";
}

class EnvironmentServices : public SystemServices {
public:
    std::vector<std::string> PreferredLanguageCodes() override {
        std::vector<std::string> codes;
        const auto add = [&codes](std::string_view locale) {
            std::string code = CodeOfLocale(locale);
            // Keeps the first place of a repeated language. LANGUAGE "ro:en" with LANG
            // "en_US.UTF-8" gives "ro", "en"; the second "en" is dropped.
            if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        };
        // LANGUAGE is a priority list ("ro:en"); the others name one locale.
        if (const char* list = std::getenv("LANGUAGE"); list && *list) {
            std::string_view rest = list;
            while (!rest.empty()) {
                // Empty parts, as in "ro::en", go through `add` and are dropped there. The last
                // part has no colon, so npos takes all that is left and ends the loop.
                const size_t colon = rest.find(':');
                add(rest.substr(0, colon));
                if (colon == std::string_view::npos) break;
                rest.remove_prefix(colon + 1);
            }
        }
        // These come after LANGUAGE because the list is ordered by preference; LC_ALL goes before
        // LC_MESSAGES and LANG.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* value = std::getenv(variable); value && *value) add(value);
        }
        return codes;
    }

    bool OpenBrowser(const std::string& url) override {
        Log::Info("No browser in this run; {0} is not opened.", url);
        return false;
    }
};

struct SystemState {
    std::mutex mutex;
    SystemServices* services = nullptr;
    std::optional<std::string> languageOverride;
};

SystemState& State() {
    static SystemState state;
    return state;
}

EnvironmentServices& DefaultServices() {
    static EnvironmentServices services;
    return services;
}

// Atomic, so the request can be set and read from different threads without the mutex in State.
std::atomic<bool>& QuitFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

// The lock covers only the choice of the pointer; the returned object is used after it is
// released. Installed services must therefore outlive any call still running on them, even after
// SetServices replaces them.
SystemServices& CurrentServices() {
    SystemState& state = State();
    std::lock_guard lock(state.mutex);
    return state.services ? *state.services : DefaultServices();
}

}  // namespace

SystemLanguage System::LanguageFromCode(std::string_view code) {
    static constexpr std::pair<std::string_view, SystemLanguage> table[] = {
        {"en", SystemLanguage::English},  {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"ro", SystemLanguage::Romanian}, {"es", SystemLanguage::Spanish},    {"it", SystemLanguage::Italian},
        {"pt", SystemLanguage::Portuguese}, {"nl", SystemLanguage::Dutch},    {"ru", SystemLanguage::Russian},
    };
    // Reduces a full locale first, so "pt-BR" is looked up as "pt" and gives Portuguese. A code
    // outside the table, such as "sv", gives Unknown.
    const std::string normalised = CodeOfLocale(code);
    for (const auto& [known, language] : table) {
        if (normalised == known) return language;
    }
    return SystemLanguage::Unknown;
}

std::string System::LanguageCode() {
    {
        // The lock must end with this block: CurrentServices takes the same mutex, which is not
        // recursive, and would deadlock.
        SystemState& state = State();
        std::lock_guard lock(state.mutex);
        // An override that names no language, such as "C", gives an empty code; the device's
        // languages are not tried instead.
        if (state.languageOverride) return CodeOfLocale(*state.languageOverride);
    }
    for (const std::string& code : CurrentServices().PreferredLanguageCodes()) {
        // Installed services may return full locales, so their codes are reduced again, and those
        // that name no language are skipped.
        std::string normalised = CodeOfLocale(code);
        if (!normalised.empty()) return normalised;
    }
    return "";
}

SystemLanguage System::Language() { return LanguageFromCode(LanguageCode()); }

bool System::IsOpenableUrl(std::string_view url) {
    std::string lower(url.substr(0, std::min<size_t>(url.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    size_t hostStart = 0;
    if (lower.rfind("https://", 0) == 0) {
        hostStart = 8;
    } else if (lower.rfind("http://", 0) == 0) {
        hostStart = 7;
    } else {
        return false;
    }
    // Addresses go to another program: nothing that could be read as more than one argument.
    const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
    const std::string_view rest = url.substr(hostStart);
    const size_t hostEnd = rest.find_first_of("/?#");
    return clean && hostEnd != 0 && !rest.empty();
}

bool System::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open \"{0}\": only http and https addresses are opened.", url);
        return false;
    }
    return CurrentServices().OpenBrowser(std::string(url));
}

void System::Quit() { QuitFlag() = true; }

bool System::QuitRequested() { return QuitFlag(); }

Event<>& System::WillEnterBackground() {
    static Event<> event;
    return event;
}

void System::SetServices(SystemServices* services) {
    SystemState& state = State();
    std::lock_guard lock(state.mutex);
    state.services = services;
}

void System::SetLanguageCodeOverride(std::optional<std::string> code) {
    SystemState& state = State();
    std::lock_guard lock(state.mutex);
    // Passing std::nullopt removes the override and brings the device's languages back.
    state.languageOverride = std::move(code);
}

void System::Reset() {
    // The flag needs no lock. Handlers subscribed to WillEnterBackground are not touched by a
    // reset.
    QuitFlag() = false;
    SystemState& state = State();
    std::lock_guard lock(state.mutex);
    state.services = nullptr;
    state.languageOverride.reset();
}

}  // namespace Engine
