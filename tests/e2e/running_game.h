#pragma once
// The zarvo binary running beside a test: its output read as it comes, ended by a signal.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace zarvo::e2e {

class RunningGame {
public:
    explicit RunningGame(const std::vector<std::string>& arguments) {
        int out[2];
        if (::pipe(out) != 0) return;
        std::vector<char*> argv{const_cast<char*>(ZARVO_BINARY)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(out[1], STDERR_FILENO);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::execv(ZARVO_BINARY, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        output_ = out[0];
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) ::close(output_);
    }

    // Reads the game's output until `text` appears (true) or it ends or 30 seconds pass (false).
    bool WaitFor(const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (seen_.find(text) == std::string::npos) {
            pollfd ready{output_, POLLIN, 0};
            if (std::chrono::steady_clock::now() > deadline || ::poll(&ready, 1, 100) < 0) return false;
            if (ready.revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(output_, buffer, sizeof buffer);
            if (got <= 0) return false;
            seen_.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }
    // Sends the signal and waits for the game's exit code (-1 when a signal ended it).
    int StopWith(int signal) {
        if (!waited_) ::kill(pid_, signal);
        return Wait();
    }
    // Whether the game ends by itself within `seconds` (its exit code then in Wait()).
    bool EndsWithin(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        do {
            if (::waitpid(pid_, &status_, WNOHANG) == pid_) return waited_ = true;
            ::usleep(1000);
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }
    // Waits for the game to end; its exit code (-1 when a signal ended it).
    int Wait() {
        if (!waited_) ::waitpid(pid_, &status_, 0);
        waited_ = true;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    const std::string& Output() const { return seen_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    bool waited_ = false;
    int status_ = 0;
    std::string seen_;
};

}  // namespace zarvo::e2e
