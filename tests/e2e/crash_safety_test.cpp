// The game killed at random moments of runs that save: what it stored always reads back whole and
// never falls behind. The long version is scripts/crash_safety.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "run_zarvo.h"
#include "running_game.h"

namespace zarvo::e2e {
namespace {

// The start counter and every score and achievement, as stored; false when a file does not parse
// or a damaged copy appeared.
struct Stored {
    int runs = 0;
    std::map<std::string, double> services;
};

bool ReadStored(const std::filesystem::path& dataDir, Stored& stored) {
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        if (entry.path().string().find(".bad") != std::string::npos) return false;
    }
    stored = {};
    const auto parsed = [&](const char* name, nlohmann::json& json) {
        std::ifstream in(dataDir / name);
        if (!in) return true;
        std::stringstream bytes;
        bytes << in.rdbuf();
        json = nlohmann::json::parse(bytes.str(), nullptr, false);
        return !json.is_discarded();
    };
    nlohmann::json preferences, services;
    if (!parsed("preferences.json", preferences) || !parsed("game-services.json", services)) return false;
    stored.runs = StoredRuns(dataDir);
    for (const char* kind : {"scores", "achievements"}) {
        if (!services.contains(kind)) continue;
        for (const auto& [id, value] : services[kind].items()) stored.services[kind + ("/" + id)] = value.get<double>();
    }
    return true;
}

TEST(CrashSafety, KilledWhileItSavesTheGameLeavesItsDataWholeAndNeverBehind) {
    TempDataDir data;
    const auto input = data.path / "input.txt";
    std::ofstream(input) << "30 down 540 1560\n";  // on the player: a run that unlocks achievements
    const std::vector<std::string> arguments = {"--headless", "--frames",  "3000",        "--input",
                                                input.string(), "--data-dir", data.path.string()};

    // One whole run, to learn when the game saves at quit; later whole runs refine it.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(RunningGame(arguments).Wait(), 0);
    double wholeRun = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Stored last;
    ASSERT_TRUE(ReadStored(data.path, last));

    std::mt19937 chance(23);
    int kills = 0;
    // The kill count only shows the rounds did what they say: on a loaded machine a game may end
    // before its kill, and that round still checks the files.
    for (int round = 0; kills < 20 && round < 80; ++round) {
        // Half anywhere in the run, half around its save at quit.
        const double delay = round % 2 ? std::uniform_real_distribution<double>(0.0, wholeRun)(chance)
                                       : wholeRun * std::uniform_real_distribution<double>(0.9, 1.02)(chance);
        SCOPED_TRACE("killed after " + std::to_string(delay) + " s");
        RunningGame game(arguments);
        const auto begun = std::chrono::steady_clock::now();
        if (game.EndsWithin(delay)) {
            EXPECT_EQ(game.Wait(), 0);
            wholeRun = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        } else {
            game.StopWith(SIGKILL);
            ++kills;
            if (delay >= 0.9 * wholeRun) wholeRun *= 1.02;  // killed before its save: the end lies later
        }

        Stored now;
        ASSERT_TRUE(ReadStored(data.path, now));
        EXPECT_GE(now.runs, last.runs);
        for (const auto& [id, value] : last.services) EXPECT_GE(now.services[id], value) << id;
        last = now;
    }
    EXPECT_GE(kills, 10);
}

}  // namespace
}  // namespace zarvo::e2e
