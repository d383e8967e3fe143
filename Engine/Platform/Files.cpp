/*
 * Reads and writes whole files through POSIX descriptors, and replaces a file by writing a
 * temporary one beside it and renaming that over it. Exists and Read first wait for a pending save
 * of the same path, so they see its result. Both atomic writes go through WriteWhole, which
 * creates folders, fills and flushes the temporary file, optionally keeps the old version,
 * renames, and flushes the folder, in that order. The test hook and the sync switch are
 * process-wide and unlocked, so set them while no write is running.
 */
#include "Engine/Platform/Files.h"

#include "Engine/Platform/Log.h"
#include "Engine/Platform/SaveWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Engine {
namespace {

// Kept inside a function so that it is built at first use, whatever the order in which other
// statics are initialised.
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
    // A target without a folder part has an empty parent path, which means the current directory
    // here.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or flushed is not reported: by then the file itself is in
    // place, only its durability is less certain.
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// A 64-bit number in hex; it must match the {:016x} in TemporaryName, or IsTemporaryNameOf stops
// recognising the names.
constexpr size_t kMarkerDigits = 16;

// Gives only a file name; the caller puts it in the target's own folder, since a rename is atomic
// only within one file system. For target "a.json" and a drawn 255 the name is
// "a.json.00000000000000ff.tmp". Each thread has its own generator, so no lock is needed.
std::string TemporaryName(const std::filesystem::path& target) {
    static thread_local std::mt19937_64 names{std::random_device{}()};
    return fmt::format("{}.{:016x}{}", target.filename().string(), names(), kTemporaryExtension);
}

// "<stem>.<16 hex digits>.tmp", the form TemporaryName gives.
bool IsTemporaryNameOf(const std::string& name, const std::string& stem) {
    const std::string_view extension = kTemporaryExtension;
    // For the stem "a.json" this is 6 + 1 + 16 + 4 = 27. The exact length is checked first, which
    // keeps every index below in range.
    const size_t expected = stem.size() + 1 + kMarkerDigits + extension.size();
    if (name.size() != expected || name.compare(0, stem.size(), stem) != 0 || name[stem.size()] != '.') return false;
    if (name.compare(expected - extension.size(), extension.size(), extension) != 0) return false;
    for (size_t i = stem.size() + 1; i < stem.size() + 1 + kMarkerDigits; ++i) {
        const char c = name[i];
        // Lower case only, as {:016x} writes it; a name with 'A' to 'F' is somebody else's file.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// Creates the missing folders of a path, flushing the parent of each one made.
bool CreateFoldersDurably(const std::filesystem::path& folder, std::string& failure) {
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    // The missing folders are noted before anything is created, as afterwards they could not be
    // told from the old ones. With only "a" present, "a/b/c" gives "a/b/c", then "a/b".
    for (auto part = folder; !part.empty() && !std::filesystem::exists(part, error); part = part.parent_path()) {
        missing.push_back(part);
        // A root is its own parent, so without this the walk would not end.
        if (part == part.parent_path()) break;
    }
    if (missing.empty()) return true;
    std::filesystem::create_directories(folder, error);
    if (error) {
        failure = error.message();
        return false;
    }
    // Outermost first: for "a/b/c" above, "a" is flushed for the entry "b", then "a/b" for the
    // entry "c".
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) FlushFolder(it->parent_path());
    return true;
}

// Reads without waiting for a pending save. A path that cannot be opened, or is no regular file,
// gives nothing without a log entry; only a failed read is logged.
std::optional<std::string> ReadNow(const std::filesystem::path& path) {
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
        // A full buffer must grow even when the whole file is in, because a read of zero bytes
        // returns 0 and would look like the end. A 10-byte file is read in one go, then the buffer
        // becomes 4106 bytes and the next read returns 0, the real end.
        if (filled == text.size()) text.resize(text.size() + 4096);
        const ssize_t count = ::read(descriptor, text.data() + filled, text.size() - filled);
        // Interrupted by a signal before any byte arrived; nothing is lost by asking again.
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
    // Cuts off the unused part of the buffer, which would otherwise be returned as zero bytes.
    text.resize(filled);
    return text;
}

// What the game saved last is what it reads back: a read waits for the file's write.
void AwaitSave(const std::filesystem::path& path) {
    if (SaveWriter* writer = SaveWriter::Existing()) writer->WaitFor(path);
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    AwaitSave(path);
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    AwaitSave(path);
    return ReadNow(path);
}

std::optional<std::string> Files::Read(const std::filesystem::path& path, size_t maxBytes) {
    AwaitSave(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // When the size cannot be told, the read below decides, and a missing file gives nothing
    // there.
    if (!error && size > maxBytes) {
        Log::Error("File '{0}' is refused: {1} bytes, more than the {2} allowed.", path.string(), size, maxBytes);
        return std::nullopt;
    }
    auto text = Read(path);
    // The file may have grown between the size check and the read, so the limit is applied to what
    // was really read.
    if (text && text->size() > maxBytes) return std::nullopt;
    return text;
}

namespace {

// Declared ahead because KeepPreviousVersion and WriteWhole call each other. The recursion ends
// after one level: the fallback copy passes keepPrevious as false.
bool WriteWhole(const std::filesystem::path& path, std::string_view content, bool keepPrevious, std::string& failure);

// The version about to be replaced becomes "<name>.bak": a hard link made under a temporary name
// and renamed over the old one, so the last good copy is whole at every moment too.
bool KeepPreviousVersion(const std::filesystem::path& path, std::string& failure) {
    std::error_code error;
    // On the first save there is nothing to keep, which counts as success.
    if (!std::filesystem::is_regular_file(path, error)) return true;
    const auto previous = Files::PreviousVersionPath(path);
    auto linked = path.parent_path() / TemporaryName(previous);
    // link refuses a name that exists, so it cannot replace the old ".bak" directly. The link
    // shares the file's data, and WriteWhole later moves only the name `path` to the new file,
    // leaving the old content under ".bak".
    if (::link(path.c_str(), linked.c_str()) != 0) {
        // A file system without hard links: the copy is written out instead.
        const auto content = ReadNow(path);
        if (!content || !WriteWhole(previous, *content, false, failure)) {
            // WriteWhole fills in its own reason; it is still empty only when the read failed.
            if (failure.empty()) failure = "the previous version cannot be read";
            return false;
        }
        return true;
    }
    if (::rename(linked.c_str(), previous.c_str()) != 0) {
        failure = Reason(errno);
        ::unlink(linked.c_str());
        return false;
    }
    return true;
}

bool WriteWhole(const std::filesystem::path& path, std::string_view content, bool keepPrevious, std::string& failure) {
    if (path.has_parent_path() && !CreateFoldersDurably(path.parent_path(), failure)) return false;
    std::filesystem::path temporary;
    int descriptor = -1;
    // A name left by a write cut short may come again (a forked process draws the same names).
    for (int attempt = 0; descriptor < 0 && attempt < 8; ++attempt) {
        temporary = path.parent_path() / TemporaryName(path);
        // O_EXCL makes the open fail on an existing name instead of writing into a file that
        // another write may be using.
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another draw; a missing permission or a full disk would fail
        // the same way again.
        if (descriptor < 0 && errno != EEXIST) break;
    }
    if (descriptor < 0) {
        failure = Reason(errno);
        return false;
    }
    bool ok = true;
    for (size_t written = 0; ok && written < content.size();) {
        // write may take fewer bytes than offered, so the loop goes on from where it stopped.
        const ssize_t count = ::write(descriptor, content.data() + written, content.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // A write that takes nothing sets no errno, so it is reported as a full disk.
            failure = Reason(count < 0 ? errno : ENOSPC);
            ok = false;
        } else {
            written += static_cast<size_t>(count);
        }
    }
    // Must come before the rename: otherwise a power cut could leave the target's name on a file
    // whose content had not reached the disk.
    if (ok && SyncToDisk() && ::fsync(descriptor) != 0) {
        failure = Reason(errno);
        ok = false;
    }
    // The descriptor is closed even after a failure, but a close error does not overwrite the
    // earlier reason.
    if (::close(descriptor) != 0 && ok) {
        failure = Reason(errno);
        ok = false;
    }
    // Done only once the new content is whole, so a write that fails on a full disk leaves the
    // older ".bak" as it was.
    if (ok && keepPrevious) ok = KeepPreviousVersion(path, failure);
    if (ok && BeforeRename()) BeforeRename()(temporary);
    // The moment of replacement: readers opening the path get the old file before it and the new
    // one after.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = Reason(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    FlushFolder(path.parent_path());
    return true;
}

}  // namespace

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view content) {
    std::string failure;
    if (WriteWhole(path, content, false, failure)) return true;
    Log::Error("Could not write file '{0}': {1}", path.string(), failure);
    return false;
}

bool Files::WriteAtomicKeepingPrevious(const std::filesystem::path& path, std::string_view content, std::string& failure) {
    if (WriteWhole(path, content, true, failure)) return true;
    Log::Error("Could not write file '{0}': {1}", path.string(), failure);
    return false;
}

std::filesystem::path Files::PreviousVersionPath(const std::filesystem::path& path) {
    auto previous = path;
    // Appended to the whole name, not swapped for the extension: "save.json" becomes
    // "save.json.bak".
    previous += ".bak";
    return previous;
}

bool Files::IsTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& target) {
    // Folders are compared as written, without resolving them, so "saves/a" and "./saves/a" do not
    // match. Pass both paths in the same form.
    if (candidate.parent_path() != target.parent_path()) return false;
    const std::string name = candidate.filename().string();
    return IsTemporaryNameOf(name, target.filename().string()) ||
           IsTemporaryNameOf(name, PreviousVersionPath(target).filename().string());
}

// Call it while no write of these targets is running, since the temporary file of a running write
// has the same form of name and would be removed as well.
size_t Files::RemoveStaleTemporaries(const std::vector<std::filesystem::path>& targets) {
    std::vector<std::filesystem::path> folders;
    for (const auto& target : targets) {
        if (std::find(folders.begin(), folders.end(), target.parent_path()) == folders.end()) folders.push_back(target.parent_path());
    }
    size_t removed = 0;
    for (const auto& folder : folders) {
        std::error_code error;
        auto it = std::filesystem::directory_iterator(folder, error);
        // Collected first and removed after the loop, so the folder does not change while it is
        // being listed.
        std::vector<std::filesystem::path> stale;
        for (const auto end = std::filesystem::directory_iterator(); !error && it != end; it.increment(error)) {
            const bool ours = std::any_of(targets.begin(), targets.end(),
                                          [&](const std::filesystem::path& target) { return IsTemporaryOf(it->path(), target); });
            if (ours && it->is_regular_file(error)) stale.push_back(it->path());
        }
        for (const auto& path : stale) {
            if (std::filesystem::remove(path, error)) ++removed;
        }
        if (!stale.empty()) {
            Log::Info("Removed {0} temporary files left by interrupted saves in '{1}'.", stale.size(), folder.string());
        }
    }
    return removed;
}

// True also when there was nothing to delete: only a real error counts as failure.
bool Files::Delete(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
}

// A folder that is already there counts as success. Unlike the folders made by a write, these are
// not flushed to disk.
bool Files::CreateDirectories(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Log::Error("Could not create folder '{0}': {1}", path.string(), error.message());
        return false;
    }
    return true;
}

// Replaces a file already at `to`. A failure, such as a move to another file system, is returned
// but not logged.
bool Files::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

}  // namespace Engine

namespace Engine {

// An empty function turns the hook off.
void Files::SetBeforeRenameHook(BeforeRenameHook hook) { BeforeRename() = std::move(hook); }

void Files::SetSyncToDisk(bool sync) { SyncToDisk() = sync; }

}  // namespace Engine
