#include "Engine/Platform/Files.h"

#include "Engine/Platform/Log.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace Engine {
namespace {

Files::BeforeRenameHook& BeforeRename() {
    static Files::BeforeRenameHook hook;
    return hook;
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        Log::Error("Could not read file '{0}'.", path.string());
        return std::nullopt;
    }
    return buffer.str();
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view content) {
    if (path.has_parent_path() && !CreateDirectories(path.parent_path())) return false;
    static thread_local std::mt19937_64 names{std::random_device{}()};
    std::filesystem::path temporary = path;
    temporary += fmt::format(".{:x}.tmp", names());

    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        Log::Error("Could not write file '{0}'.", path.string());
        return false;
    }
    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    std::error_code error;
    if (ok && BeforeRename()) BeforeRename()(temporary);
    if (ok) std::filesystem::rename(temporary, path, error);
    if (!ok || error) {
        std::filesystem::remove(temporary, error);
        Log::Error("Could not write file '{0}'.", path.string());
        return false;
    }
    return true;
}

bool Files::Delete(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
}

bool Files::CreateDirectories(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Error("Could not create folder '{0}': {1}", path.string(), error.message());
        return false;
    }
    return true;
}

bool Files::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

}  // namespace Engine

namespace Engine {

void Files::SetBeforeRenameHook(BeforeRenameHook hook) { BeforeRename() = std::move(hook); }

}  // namespace Engine
