#include <gtest/gtest.h>

#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

TEST(StartUp, DebugRunLogsBindingsThenInitializationAndExitsCleanly) {
    TempDataDir data;
    const RunResult run = RunZarvo("--headless --frames 60 --debug --data-dir " + data.path.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto bindings = run.output.find("[QV] - [Core] - Setup Bindings");
    const auto done = run.output.find("[QV] - [Core] - Initialization Done");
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

TEST(StartUp, HelpListsTheFlagsAndBadFlagsAreRefused) {
    const RunResult help = RunZarvo("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag : {"--headless", "--frames", "--data-dir", "--debug", "--platform", "--help", "--version"}) {
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
    }
    EXPECT_EQ(RunZarvo("--frames many").exitCode, 2);
    EXPECT_EQ(RunZarvo("--platform amiga").exitCode, 2);
    EXPECT_NE(RunZarvo("--version").output.find("zarvo "), std::string::npos);
}

}  // namespace
}  // namespace zarvo::e2e
