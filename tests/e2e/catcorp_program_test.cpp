/*
 * Starts the program as a child process and judges it from the outside, by its exit code, its
 * printed text and the files it leaves behind. Each test picks or writes a script in its own
 * temporary directory, passes both to runCatcorp and checks the ProgramRun that comes back. The
 * tests tell three endings apart: 0 for a script that passes, 1 for one that fails while playing
 * and 2 for one that can't be parsed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace catcorp {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    // Stays -1 when the pipe can't be opened, so it matches none of the codes the tests expect.
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the catcorp program headless with a script, as `make run` does without a display.
ProgramRun runCatcorp(const fs::path& script, const fs::path& dir) {
    const std::string command = std::string("'") + CATCORP_EXECUTABLE + "' --headless --script '" +
                                script.string() + "' --screenshots '" + (dir / "shots").string() +
                                "' --data-dir '" + (dir / "data").string() + "' 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t n = 0;
    // The pipe is drained before pclose waits for the child, which could otherwise block on a full
    // pipe and never exit.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    // WEXITSTATUS means something only after a normal exit, so death by a signal is reported as
    // -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class CatcorpProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep tests that run side by side apart.
        dir_ = fs::temp_directory_path() /
               ("catcorp-program-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path writeScript(const std::string& text) const {
        const fs::path file = dir_ / "script.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program reads it.
        std::ofstream(file) << text;
        return file;
    }

    fs::path dir_;
};

TEST_F(CatcorpProgramTest, BuiltInDemoScriptPassesAndWritesItsScreenshots) {
    const ProgramRun run =
        runCatcorp(fs::path(CATCORP_SOURCE_DIR) / "assets/scripts/demo.txt", dir_);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"01-boot.png", "02-terms.png", "03-story.png", "04-play.png"}) {
        SCOPED_TRACE(shot);
        // Stops here when the file is missing, because file_size would throw.
        ASSERT_TRUE(fs::exists(dir_ / "shots" / shot)) << run.output;
        EXPECT_GT(fs::file_size(dir_ / "shots" / shot), 1000u);
    }
}

TEST_F(CatcorpProgramTest, FailingScriptExitsNonZeroWithTheLineAndWhatWasSeen) {
    const ProgramRun run = runCatcorp(writeScript("wait 0.1s\n"
                                                  "# a comment line\n"
                                                  "expect-seen \"이 글자는 어디에도 없다\"\n"
                                                  "screenshot never-taken\n"),
                                      dir_);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("script.txt:3: expect-seen \"이 글자는 어디에도 없다\""),
              std::string::npos)
        << run.output;
    // Whatever the first screen is, it shows some text, and the report lists it.
    EXPECT_NE(run.output.find("visible texts: \""), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(dir_ / "shots/never-taken.png"));
}

TEST_F(CatcorpProgramTest, ScriptWithSyntaxErrorsDoesNotStartAndListsEveryFaultyLine) {
    // The valid second line sits between two faulty ones: parsing must go on past the first error,
    // yet no step may run.
    const ProgramRun run = runCatcorp(writeScript("tap 1\nscreenshot first\nwiat 2s\n"), dir_);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("script.txt:1: tap 1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("script.txt:3: wiat 2s"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(dir_ / "shots/first.png"));
}

}  // namespace
}  // namespace catcorp
