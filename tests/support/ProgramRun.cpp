// SPDX-License-Identifier: MIT
#include "support/ProgramRun.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ; // NOLINT(readability-redundant-declaration): POSIX declares it nowhere

namespace hangman::testing {

namespace {

using Clock = std::chrono::steady_clock;

class Pipe {
public:
    Pipe() {
        if (pipe2(ends_.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        }
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int Read() const { return ends_[0]; }
    int Write() const { return ends_[1]; }
    void CloseRead() { Close(ends_[0]); }
    void CloseWrite() { Close(ends_[1]); }

private:
    static void Close(int& fd) {
        if (fd >= 0) {
            close(fd);
            fd = -1;
        }
    }
    std::array<int, 2> ends_{-1, -1};
};

std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const std::size_t equals = text.find('=');
        variables[text.substr(0, equals)] = equals == std::string::npos ? "" : text.substr(equals + 1);
    }
    for (const std::string& change : changes) {
        if (!change.empty() && change[0] == '-') {
            variables.erase(change.substr(1));
        } else {
            const std::size_t equals = change.find('=');
            variables[change.substr(0, equals)] =
                equals == std::string::npos ? "" : change.substr(equals + 1);
        }
    }
    std::vector<std::string> environment;
    environment.reserve(variables.size());
    for (const auto& [name, value] : variables) {
        environment.push_back(name);
        environment.back().append("=").append(value);
    }
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void StartChild(const std::string& program, char** argv, char** envp, const ProgramRun& run,
                             int input, int output, int error) {
    if (run.closeInput) {
        close(STDIN_FILENO);
    } else {
        dup2(input, STDIN_FILENO);
    }
    if (output >= 0) {
        dup2(output, STDOUT_FILENO);
    } else {
        const int file = open(run.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0) {
            _exit(126);
        }
        dup2(file, STDOUT_FILENO);
    }
    dup2(error, STDERR_FILENO);
    // The program starts as from a shell: interrupts at their defaults, nothing blocked.
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    sigaction(SIGINT, &defaults, nullptr);
    sigaction(SIGTERM, &defaults, nullptr);
    struct sigaction pipe = defaults;
    pipe.sa_handler = run.ignoreBrokenPipe ? SIG_IGN : SIG_DFL;
    sigaction(SIGPIPE, &pipe, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (run.memoryLimit > 0) {
        const rlimit limit{run.memoryLimit, run.memoryLimit};
        setrlimit(RLIMIT_AS, &limit);
    }
    execve(program.c_str(), argv, envp);
    _exit(127);
}

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Whether the process has a handler installed for the signal, from the kernel's own account.
bool Catches(pid_t process, int signal) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
            const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
            return ((caught >> static_cast<unsigned>(signal - 1)) & 1U) != 0;
        }
    }
    return false;
}

} // namespace

ProgramResult RunProgram(const std::string& program, const ProgramRun& run) {
    // Writing to a program that has ended must be an error here, not the end of the test.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());
    std::vector<std::string> environment = Environment(run.environment);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    Pipe input;
    Pipe output;
    Pipe error;

    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (child == 0) {
        StartChild(program, argv.data(), envp.data(), run, input.Read(),
                   run.outputFile.empty() ? output.Write() : -1, error.Write());
    }
    input.CloseRead();
    output.CloseWrite();
    error.CloseWrite();
    if (!run.outputFile.empty()) {
        output.CloseRead();
    }
    SetNonBlocking(input.Write());

    ProgramResult result;
    const Clock::time_point start = Clock::now();
    std::size_t written = 0;
    bool signalled = run.signal == 0;
    std::optional<Clock::time_point> caught;
    bool outputOpen = run.outputFile.empty();
    bool errorOpen = true;
    int waitStatus = 0;
    bool ended = false;
    if (run.input.empty() && !run.keepInputOpen) {
        input.CloseWrite();
    }
    while (!ended || outputOpen || errorOpen) {
        if (!signalled && !ended && !caught && Catches(child, run.signal)) {
            caught = Clock::now();
        }
        if (!signalled && !ended && caught) {
            const bool shown =
                !run.signalAfterOutput.empty() && result.out.find(run.signalAfterOutput) != std::string::npos;
            const bool due = run.signalAfterOutput.empty() && Clock::now() - *caught >= run.signalDelay;
            if (shown || due) {
                kill(child, run.signal);
                signalled = true;
            }
        }
        std::vector<pollfd> fds;
        if (input.Write() >= 0 && written < run.input.size()) {
            fds.push_back({input.Write(), POLLOUT, 0});
        }
        if (outputOpen) {
            fds.push_back({output.Read(), POLLIN, 0});
        }
        if (errorOpen) {
            fds.push_back({error.Read(), POLLIN, 0});
        }
        poll(fds.data(), fds.size(), 10);
        for (const pollfd& fd : fds) {
            if (fd.revents == 0) {
                continue;
            }
            if (fd.fd == input.Write()) {
                const ssize_t count = write(fd.fd, run.input.data() + written, run.input.size() - written);
                if (count > 0) {
                    written += static_cast<std::size_t>(count);
                }
                if ((count < 0 && errno != EAGAIN) || (written == run.input.size() && !run.keepInputOpen)) {
                    input.CloseWrite();
                }
                continue;
            }
            std::array<char, 65536> buffer{};
            const ssize_t count = read(fd.fd, buffer.data(), buffer.size());
            const bool isOutput = fd.fd == output.Read();
            if (count > 0) {
                (isOutput ? result.out : result.err).append(buffer.data(), static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EAGAIN) {
                (isOutput ? output : error).CloseRead();
                (isOutput ? outputOpen : errorOpen) = false;
            }
            if (isOutput && outputOpen && run.closeOutputAfter > 0 &&
                result.out.size() >= run.closeOutputAfter) {
                output.CloseRead();
                outputOpen = false;
            }
        }
        if (!ended && waitpid(child, &waitStatus, WNOHANG) == child) {
            ended = true;
            input.CloseWrite();
        }
        if (!ended && Clock::now() - start > run.timeout) {
            kill(child, SIGKILL);
            waitpid(child, &waitStatus, 0);
            ended = true;
            result.timedOut = true;
        }
    }
    result.exited = WIFEXITED(waitStatus);
    result.status = result.exited ? WEXITSTATUS(waitStatus) : -1;
    result.killedBy = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0;
    return result;
}

std::ostream& operator<<(std::ostream& out, const ProgramResult& result) {
    if (result.timedOut) {
        out << "timed out";
    } else if (result.exited) {
        out << "exit status " << result.status;
    } else {
        out << "killed by signal " << result.killedBy;
    }
    constexpr std::size_t kShown = 2000;
    out << "\n--- stdout ---\n" << result.out.substr(0, kShown) << (result.out.size() > kShown ? "..." : "");
    out << "\n--- stderr ---\n" << result.err.substr(0, kShown) << (result.err.size() > kShown ? "..." : "");
    return out;
}

} // namespace hangman::testing
