// One data folder, one running game; the signals that end a game from outside still save it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

// A headless game running beside the test, started with --debug so that its start-up can be seen.
class RunningGame {
public:
    explicit RunningGame(const std::filesystem::path& dataDir) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(out[1], STDERR_FILENO);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::execl(ZARVO_BINARY, ZARVO_BINARY, "--headless", "--frames", "100000000", "--debug", "--data-dir",
                    dataDir.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        output_ = out[0];
    }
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
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& Output() const { return seen_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    bool waited_ = false;
    std::string seen_;
};

constexpr const char* kStarted = "[QV] - [Core] - Initialization Done";

TEST(DataFolder, ASecondGameOnTheFolderSaysOneIsRunningAndLeavesItsProgressAlone) {
    TempDataDir data;
    RunningGame first(data.path);
    ASSERT_TRUE(first.WaitFor(kStarted)) << first.Output();

    const RunResult second = RunZarvo("--headless --frames 5 --data-dir " + data.path.string());
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.output.find("another game is already running with the data folder " + data.path.string()),
              std::string::npos)
        << second.output;

    EXPECT_EQ(first.StopWith(SIGTERM), 0) << first.Output();
    EXPECT_EQ(StoredRuns(data.path), 1);
    // Free again once the first game has gone.
    EXPECT_EQ(RunZarvo("--headless --frames 5 --data-dir " + data.path.string()).exitCode, 0);
    EXPECT_EQ(StoredRuns(data.path), 2);
}

TEST(DataFolder, EverySignalThatEndsAGameFromOutsideSavesIt) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        TempDataDir data;
        RunningGame game(data.path);
        ASSERT_TRUE(game.WaitFor(kStarted)) << game.Output();
        EXPECT_EQ(game.StopWith(signal), 0) << game.Output();
        EXPECT_EQ(StoredRuns(data.path), 1);
    }
}

}  // namespace
}  // namespace zarvo::e2e
