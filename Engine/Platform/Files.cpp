#include "Engine/Platform/Files.h"

#include "Engine/Platform/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Engine {
namespace {

Files::BeforeRenameHook& BeforeRename() {
    static Files::BeforeRenameHook hook;
    return hook;
}

constexpr const char* kTemporaryExtension = ".tmp";

bool& SyncToDisk() {
    static bool sync = true;
    return sync;
}

// A rename or a new entry is durable only once its folder is flushed too.
void FlushFolder(const std::filesystem::path& folder) {
    if (!SyncToDisk()) return;
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// "<name>.<hex>.tmp", the form WriteAtomic gives its temporary files.
bool IsTemporaryName(const std::filesystem::path& path) {
    if (path.extension() != kTemporaryExtension) return false;
    const std::string marker = path.stem().extension().string();
    if (marker.size() < 2 || marker.size() > 17 || path.stem().stem().empty()) return false;
    for (size_t i = 1; i < marker.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(marker[i]))) return false;
    }
    return true;
}

// Creates the missing folders of a path, flushing the parent of each one made.
bool CreateFoldersDurably(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (auto part = folder; !part.empty() && !std::filesystem::exists(part, error); part = part.parent_path()) {
        missing.push_back(part);
        if (part == part.parent_path()) break;
    }
    if (missing.empty()) return true;
    if (!Files::CreateDirectories(folder)) return false;
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) FlushFolder(it->parent_path());
    return true;
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    // One read of the size the file has; a file that grows meanwhile is read on to its end.
    std::string text(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    bool failed = false;
    while (true) {
        if (filled == text.size()) text.resize(text.size() + 4096);
        const ssize_t count = ::read(descriptor, text.data() + filled, text.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            failed = count < 0;
            break;
        }
        filled += static_cast<size_t>(count);
    }
    ::close(descriptor);
    if (failed) {
        Log::Error("Could not read file '{0}'.", path.string());
        return std::nullopt;
    }
    text.resize(filled);
    return text;
}

std::optional<std::string> Files::Read(const std::filesystem::path& path, size_t maxBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > maxBytes) {
        Log::Error("File '{0}' is refused: {1} bytes, more than the {2} allowed.", path.string(), size, maxBytes);
        return std::nullopt;
    }
    auto text = Read(path);
    if (text && text->size() > maxBytes) return std::nullopt;
    return text;
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view content) {
    if (path.has_parent_path() && !CreateFoldersDurably(path.parent_path())) return false;
    static thread_local std::mt19937_64 names{std::random_device{}()};
    std::filesystem::path temporary = path;
    temporary += fmt::format(".{:x}{}", names(), kTemporaryExtension);

    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        Log::Error("Could not write file '{0}'.", path.string());
        return false;
    }
    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    ok = std::fflush(file) == 0 && ok;
    ok = (!SyncToDisk() || ::fsync(::fileno(file)) == 0) && ok;
    ok = std::fclose(file) == 0 && ok;
    std::error_code error;
    if (ok && BeforeRename()) BeforeRename()(temporary);
    if (ok) std::filesystem::rename(temporary, path, error);
    if (!ok || error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        Log::Error("Could not write file '{0}'.", path.string());
        return false;
    }
    FlushFolder(path.parent_path());
    return true;
}

size_t Files::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return 0;
    std::vector<std::filesystem::path> stale;
    auto it = std::filesystem::recursive_directory_iterator(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    for (const auto end = std::filesystem::recursive_directory_iterator(); !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && IsTemporaryName(it->path())) stale.push_back(it->path());
    }
    size_t removed = 0;
    for (const auto& path : stale) {
        if (std::filesystem::remove(path, error)) ++removed;
    }
    if (removed > 0) Log::Info("Removed {0} temporary files left by interrupted saves under '{1}'.", removed, folder.string());
    return removed;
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

void Files::SetSyncToDisk(bool sync) { SyncToDisk() = sync; }

}  // namespace Engine
