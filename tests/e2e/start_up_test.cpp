/*
 * Runs the game through RunZarvo and judges it from outside, by exit code, printed text and what
 * is left on disk. Accepted command lines must exit with 0, refused ones with 2 and a message
 * giving the reason. Each run that plays frames gets its own TempDataDir, so no test depends on
 * what another one stored.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

TEST(StartUp, DebugRunLogsBindingsThenInitializationAndExitsCleanly) {
    TempDataDir data;
    const RunResult run = RunZarvo("--headless --frames 60 --debug --data-dir " + data.path.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto bindings = run.output.find("[QV] - [Core] - Setup Bindings");
    const auto done = run.output.find("[QV] - [Core] - Initialization Done");
    // Both must be found before they are compared: npos is the largest size_t, so a missing second
    // line would otherwise pass as coming later.
    ASSERT_NE(bindings, std::string::npos) << run.output;
    ASSERT_NE(done, std::string::npos) << run.output;
    EXPECT_LT(bindings, done);
}

TEST(StartUp, WithoutDebugTheFrameworkIsSilent) {
    TempDataDir data;
    const RunResult run = RunZarvo("--headless --frames 10 --data-dir " + data.path.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[QV]"), std::string::npos) << run.output;
}

TEST(StartUp, HelpListsTheFlags) {
    const RunResult help = RunZarvo("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag : {"--headless", "--frames", "--data-dir", "--debug", "--platform", "--help", "--version"}) {
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
    }
    EXPECT_NE(help.output.find("0 and negative counts are refused"), std::string::npos) << help.output;
    EXPECT_NE(RunZarvo("--version").output.find("zarvo "), std::string::npos);
}

struct RefusedLine {
    std::string arguments;  // after a short headless run on an empty data folder; {plain} is a plain file
    const char* message;
};

TEST(StartUp, ARefusedCommandLineSaysWhyAndTouchesNothing) {
    const std::vector<RefusedLine> kRefused = {
        {"--frames many", "--frames needs a whole number, not 'many'"},
        {"--frames -1", "--frames needs a whole number, not '-1'"},
        {"--frames 0", "--frames needs a count from 1, not 0"},
        {"--platform amiga", "unknown platform 'amiga'"},
        {"--data-dir ''", "--data-dir needs a path, not an empty one"},
        {"--data-dir {plain}", "is not a folder"},
        {"--data-dir {plain}/zarvo", "cannot hold the game's files"},
        {"--data-dir /proc/self", "the data folder /proc/self cannot hold the game's files"},
    };
    for (const RefusedLine& refused : kRefused) {
        SCOPED_TRACE(refused.arguments);
        TempDataDir data;
        TempDataDir other;
        const std::filesystem::path plain = other.path / "plain";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game starts.
        std::ofstream(plain) << "kept";
        std::string arguments = refused.arguments;
        // 7 is the length of {plain}; what follows it stays, so {plain}/zarvo becomes a path below
        // a plain file, where no folder can be made.
        if (const auto at = arguments.find("{plain}"); at != std::string::npos)
            arguments.replace(at, 7, plain.string());

        // The refused flag comes last, after a valid --frames and --data-dir, so the later value
        // of a repeated flag has to be checked too.
        const RunResult run = RunZarvo("--headless --frames 5 --data-dir " + data.path.string() + " " + arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(refused.message), std::string::npos) << run.output;
        EXPECT_TRUE(std::filesystem::is_empty(data.path));
        // One entry means that only the plain file is there, with nothing created beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(other.path), {}), 1);
        std::string kept;
        std::ifstream(plain) >> kept;
        EXPECT_EQ(kept, "kept");
    }
}

}  // namespace
}  // namespace zarvo::e2e
