/*
 * Tests writeCast against a real folder on disk: which pictures it writes, which it removes, which
 * it leaves untouched, and how it reports failure. Each test gets an empty folder from the
 * fixture, lays out files with put, runs the writer and looks at what is there afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "output.h"

using namespace catcorp::artgen;
namespace fs = std::filesystem;

namespace {

class CastFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder's, so two tests of this fixture never share one.
        dir_ =
            fs::temp_directory_path() /
            ("catcorp-cast-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void put(const std::string& rel, const std::string& text) {
        fs::create_directories((dir_ / rel).parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // next step.
        std::ofstream(dir_ / rel) << text;
    }
    std::string read(const std::string& rel) {
        std::ifstream in(dir_ / rel);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void write(const std::vector<GeneratedFile>& files) {
        std::string error;
        ASSERT_TRUE(writeCast(dir_.string(), files, error)) << error;
    }

    fs::path dir_;
};

TEST_F(CastFolder, WritesNewPicturesAndDropsOnesNoLongerDrawn) {
    put("Cat/face/n99.svg", "<svg/>");                       // a cat that is gone
    put("Animation/rare/03/side_work_R/Arm.svg", "<svg/>");  // lost its own sides
    put("Common/btn-close.svg", "hand-drawn");               // not the cast's folder
    put("Cat/face/notes.txt", "kept: not a picture");
    write({{"Cat/face/n01.svg", "<svg>a</svg>"},
           {"Animation/rare/03/side_work.svg", "<svg>b</svg>"}});

    EXPECT_EQ(read("Cat/face/n01.svg"), "<svg>a</svg>");
    EXPECT_EQ(read("Animation/rare/03/side_work.svg"), "<svg>b</svg>");
    EXPECT_FALSE(fs::exists(dir_ / "Cat/face/n99.svg"));
    EXPECT_FALSE(fs::exists(dir_ / "Animation/rare/03/side_work_R")) << "empty folder left behind";
    EXPECT_EQ(read("Common/btn-close.svg"), "hand-drawn");
    EXPECT_TRUE(fs::exists(dir_ / "Cat/face/notes.txt"));
    // No temporary file may stay behind anywhere in the tree after a successful write.
    for (const auto& e : fs::recursive_directory_iterator(dir_)) {
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    }
}

TEST_F(CastFolder, LeavesUnchangedPicturesAloneAndRewritesChangedOnes) {
    write({{"Cat/face/n01.svg", "<svg>same</svg>"}, {"Cat/face/n02.svg", "<svg>old</svg>"}});
    // An hour back is far enough for any rewrite to show in the file's time, even where file times
    // are coarse.
    auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(dir_ / "Cat/face/n01.svg", past);
    fs::last_write_time(dir_ / "Cat/face/n02.svg", past);
    write({{"Cat/face/n01.svg", "<svg>same</svg>"}, {"Cat/face/n02.svg", "<svg>new</svg>"}});
    EXPECT_EQ(fs::last_write_time(dir_ / "Cat/face/n01.svg"), past);
    EXPECT_NE(fs::last_write_time(dir_ / "Cat/face/n02.svg"), past);
    EXPECT_EQ(read("Cat/face/n02.svg"), "<svg>new</svg>");
}

TEST_F(CastFolder, ReportsAFolderItCannotCreate) {
    // A plain file named Cat makes creating Cat/face impossible without relying on folder
    // permissions.
    put("Cat", "a file where the folder should be");
    std::string error;
    EXPECT_FALSE(writeCast(dir_.string(), {{"Cat/face/n01.svg", "<svg/>"}}, error));
    EXPECT_NE(error.find("Cat"), std::string::npos) << error;
}

}  // namespace
