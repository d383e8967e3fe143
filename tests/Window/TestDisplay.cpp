/*
 * Finds or starts an X display for the tests and runs child programs with their output captured.
 * The first call to Ensure or Problem builds one static server object, which accepts a non-empty
 * DISPLAY or forks Xvfb, waits for its display number on a pipe and writes that into DISPLAY.
 * Later calls only read the stored state. RunProcess copies the current environment, so a child
 * started after Ensure inherits the display unless the caller overrides it.
 */
#include "tests/Window/TestDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace WindowTests {
namespace {

// Walks the colon-separated entries: for "/usr/bin:/bin" the first colon is at 8, so the second
// entry starts at 9. An empty entry yields the bare program name, which is looked up in the
// current directory.
std::optional<std::filesystem::path> FindInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= rest.size()) {
        const size_t end = rest.find(':', start);
        const std::filesystem::path candidate = std::filesystem::path(rest.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return std::nullopt;
}

struct Xvfb {
    pid_t pid = -1;
    TestDisplay::State state = TestDisplay::State::Failed;
    std::string problem;

    Xvfb() { Start(); }
    ~Xvfb() {
        // The pid stays -1 when DISPLAY was already set or the fork failed. The test matters
        // because kill with -1 signals every process the user may signal.
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

    void Start() {
        if (const char* display = std::getenv("DISPLAY"); display && *display) {
            state = TestDisplay::State::Ready;
            return;
        }
        const auto program = FindInPath("Xvfb");
        if (!program) {
            state = TestDisplay::State::XvfbMissing;
            problem = "No display and Xvfb is not installed (package xvfb; tools/setup.sh installs it): window tests skipped.";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            problem = "pipe failed";
            return;
        }
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // The server must not outlive a test program that dies without its destructors (a
            // sanitizer's abort), nor hold the test runner's output open: the runner would wait
            // for it for ever.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
                dup2(quiet, STDOUT_FILENO);
                dup2(quiet, STDERR_FILENO);
                close(quiet);
            }
            // The pipe's write end stays open across exec, so its number can be handed over as
            // text.
            const std::string fd = std::to_string(fds[1]);
            // Xvfb writes the display number it took to -displayfd once it is ready.
            execl(program->c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp",
                  "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        // With the parent's copy closed, a server that exits early ends the pipe and read returns
        // 0, instead of the loop waiting out its 20 seconds.
        close(fds[1]);
        std::string number;
        pollfd waiting{fds[0], POLLIN, 0};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            if (poll(&waiting, 1, 200) > 0) {
                char buffer[32];
                const ssize_t read = ::read(fds[0], buffer, sizeof(buffer));
                if (read <= 0) break;
                number.append(buffer, static_cast<size_t>(read));
                // The number can arrive in pieces; only the newline shows that it is complete.
                if (number.find('\n') != std::string::npos) break;
            }
        }
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
        if (number.empty()) {
            problem = "Xvfb did not start (no display number within 20 s)";
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        state = TestDisplay::State::Ready;
    }
};

Xvfb& Server() {
    static Xvfb server;
    return server;
}

}  // namespace

TestDisplay::State TestDisplay::Ensure() { return Server().state; }

const std::string& TestDisplay::Problem() { return Server().problem; }

ProcessResult RunProcess(const std::vector<std::string>& arguments, const std::map<std::string, std::optional<std::string>>& environment,
                         std::chrono::seconds timeout) {
    ProcessResult result;
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        // A variable named in the map is left out here whether it is replaced or removed; the next
        // loop adds back those that have a value.
        if (!environment.count(name)) variables.push_back(variable);
    }
    for (const auto& [name, value] : environment) {
        if (value) variables.push_back(name + "=" + *value);
    }
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // Pointers are taken only once the list is complete, since a growing vector would move its
    // strings and leave them dangling.
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) return result;
    const pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        // execve does not search PATH, so the first argument must be a usable path. If it fails,
        // the child reports 127.
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(fds[1]);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd reading{fds[0], POLLIN, 0};
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            result.timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        if (poll(&reading, 1, static_cast<int>(std::min<long long>(left, 500))) > 0) {
            char buffer[4096];
            const ssize_t read = ::read(fds[0], buffer, sizeof(buffer));
            // Zero means that the last holder of the write end has closed it, normally because the
            // child ended.
            if (read <= 0) break;
            result.output.append(buffer, static_cast<size_t>(read));
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal or by the timeout keeps exitCode at -1.
    if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

std::filesystem::path GameExecutable() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "game"; }

}  // namespace WindowTests
