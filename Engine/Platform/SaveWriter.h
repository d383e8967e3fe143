#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

// Why the game's progress cannot be saved at the moment: the file (or folder) and the reason.
struct SaveProblem {
    std::filesystem::path path;
    std::string reason;
};

// Writes the save files on a thread of its own, so a tap that saves does not wait for the disk.
// The main thread stages each file's newest content; at the end of the frame the staged files go
// to the writer, which writes each one whole (Files::WriteAtomicKeepingPrevious: temporary file,
// flush, rename, folder flush), so a file changed many times in a frame is written once and a
// kill at any moment leaves every file whole, old or new. A file changed again while it is being
// written is written again with its newest content. A write that fails is reported (Problem) and
// tried again with the next save. Reading a file through Files waits for its staged or pending
// write first, so what the game reads back is what it last saved.
//
// Thread-safe. The instance is created at the first use and lives for the process; ResetInstance
// (tests) finishes every write and stops the thread.
class SaveWriter {
public:
    static SaveWriter& Instance();
    // The instance, when one was made.
    static SaveWriter* Existing();
    static void ResetInstance();

    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The file's newest content, written after the frame ends (replacing content staged earlier).
    void Stage(const std::filesystem::path& path, std::string content);
    // The same, the content made by `produce` when the frame ends, once however often the file was
    // staged in the frame (or earlier, when the file is read or flushed, or Settle is called).
    // Producers run on the thread that ends the frame: the main thread. `produce` must stay valid
    // until then; its owner calls Settle before it goes.
    using Producer = std::function<std::string()>;
    void Stage(const std::filesystem::path& path, Producer produce);
    // Makes the content of a file staged with a producer now.
    void Settle(const std::filesystem::path& path);
    // Hands the staged files to the writer (the frame loop calls it at the end of each frame).
    void EndFrame();
    // Hands over what is staged and waits until the writer has written everything handed over
    // (at exit, when the app goes to the background, and in tests). False when a write failed.
    bool Flush();
    // Waits until the file's staged or pending content, if any, is written.
    void WaitFor(const std::filesystem::path& path);
    // Drops the file's staged, pending and failed content and waits for a write of it in progress,
    // so that the file can be deleted without a write bringing it back.
    void Discard(const std::filesystem::path& path);

    // The last failure, until a later write succeeds with nothing left failed.
    std::optional<SaveProblem> Problem() const;
    // Changes whenever the problem changes, so a display can poll it cheaply.
    uint64_t ProblemVersion() const { return problemVersion.load(std::memory_order_acquire); }
    // A problem found outside a write (the save folder cannot be written at start).
    void ReportProblem(SaveProblem problem);

private:
    SaveWriter();
    void Run();
    // Runs the staged producers (of one file, or all), outside the lock.
    void Produce(const std::filesystem::path* only);
    void HandOverLocked();
    void SetProblemLocked(std::optional<SaveProblem> value);

    mutable std::mutex mutex;
    std::condition_variable work;
    std::condition_variable done;
    std::map<std::filesystem::path, Producer> producers;
    std::map<std::filesystem::path, std::string> staged;
    std::map<std::filesystem::path, std::string> pending;
    std::map<std::filesystem::path, std::string> failed;
    std::optional<std::filesystem::path> writing;
    bool stopping = false;
    std::optional<SaveProblem> problem;
    std::atomic<uint64_t> problemVersion{0};
    std::atomic<bool> anyStaged{false};
    std::thread thread;
};

}  // namespace Engine
