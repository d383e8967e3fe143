/*
 * Claims a save folder for one process by making the folder, opening a lock file in it and taking
 * an exclusive flock on that file. The open descriptor carries the lock, so it stays in the object
 * until the destructor closes it. Outcomes other than Held and HeldElsewhere leave a reason in
 * failure.
 */
#include "Engine/Platform/SaveFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

SaveFolderLock::~SaveFolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

SaveFolderLock::Outcome SaveFolderLock::Take(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        failure = "it is not a folder";
        return Outcome::Unwritable;
    }
    std::filesystem::create_directories(folder, error);
    if (error) {
        failure = error.message();
        return Outcome::Unwritable;
    }
    const auto path = folder / FileName;
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, and with it the
    // lock.
    descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        failure = Reason(errno);
        return Outcome::Unwritable;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // errno is copied first because close may change it.
        const int lockError = errno;
        ::close(descriptor);
        // Resetting to -1 stops the destructor from closing the same number again, which may by
        // then belong to another file.
        descriptor = -1;
        if (lockError == EWOULDBLOCK) return Outcome::HeldElsewhere;
        failure = Reason(lockError);
        return Outcome::Unwritable;
    }
    // The lock file may have been made earlier in a folder that can no longer be written.
    if (::access(folder.c_str(), W_OK) != 0) {
        failure = Reason(errno);
        return Outcome::Unwritable;
    }
    return Outcome::Held;
}

}  // namespace Engine
