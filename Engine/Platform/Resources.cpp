/*
 * Serves resource texts from an in-memory table first and from the disk under Paths::ResourceRoot
 * second. The root is asked for on each call, so changing it affects the next load. Disk access
 * goes through a check of the relative path; both a refused path and a missing file come back as
 * nothing.
 */
#include "Engine/Platform/Resources.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"

namespace Engine {
namespace {

// The transparent std::less<> lets find take a string_view without building a std::string.
std::map<std::string, std::string, std::less<>>& Overrides() {
    static std::map<std::string, std::string, std::less<>> overrides;
    return overrides;
}

// Resource paths are relative and may not climb out of the resource root.
bool IsSafeResourcePath(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/') return false;
    const std::filesystem::path path{std::string(resourcePath)};
    // Whole path components are compared, so "Data/a..b" passes while "Data/../x" is refused.
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    if (auto it = Overrides().find(resourcePath); it != Overrides().end()) return it->second;
    // Reading is the existence test: a regular file opens, anything else gives nothing.
    if (!IsSafeResourcePath(resourcePath)) return std::nullopt;
    std::filesystem::path path = Paths::ResourceRoot() / std::string(resourcePath);
    // Appending keeps dots in the name: "Data/v1.2" becomes "Data/v1.2.json", where
    // replace_extension would give "Data/v1.json".
    path += ".json";
    if (auto text = Files::Read(path)) return text;
    return Files::Read(Paths::ResourceRoot() / std::string(resourcePath));
}

std::optional<std::string> Resources::FindFile(std::string_view resourcePath, std::string_view extension) {
    if (!IsSafeResourcePath(resourcePath)) return std::nullopt;
    std::filesystem::path path = Paths::ResourceRoot() / std::string(resourcePath);
    path += std::string(extension);
    if (!Files::Exists(path)) return std::nullopt;
    return path.string();
}

void Resources::SetOverride(std::string_view resourcePath, std::string text) {
    Overrides().insert_or_assign(std::string(resourcePath), std::move(text));
}

void Resources::ClearOverrides() { Overrides().clear(); }

}  // namespace Engine
