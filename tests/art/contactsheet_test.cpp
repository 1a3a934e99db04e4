/*
 * Tests how contact sheets of the game's art are planned, composed and drawn. castColumns turns a
 * cat into sprite names to look up, and renderCastSheet uses such columns to draw one row per cat;
 * planSheets splits loose sprites into image files, and blendOnto mixes one picture into another.
 * The first tests work on values in memory, while the CastSheet fixture writes small SVG files to
 * a temporary folder and reads colours back from the rendered sheet.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cast_sheet.h"
#include "sheet.h"

namespace fs = std::filesystem;
using catcorp::art::CastMember;
using catcorp::sdl::Rgba;
using catcorp::sdl::RgbaImage;

namespace {

TEST(CastColumns, NameEveryUseOfACatTheWayTheGameAsksForIt) {
    struct Case {
        CastMember cat;
        std::size_t column;
        // Names in order of preference: a drawing made for one side stands before the plain
        // drawing that can take its place.
        std::vector<std::string> candidates;
        // Set for the two right-facing columns, 6 and 7, where a plain side drawing has to be
        // flipped because it faces left.
        bool mirrorPlain;
    };
    const Case cases[] = {
        {{"normal", 3}, 0, {"Cat/face/n03", "n03"}, false},
        {{"rare", 12}, 0, {"Cat/face/r12", "r12"}, false},
        {{"normal", 3}, 1, {"Cat/portrait/n3", "n3"}, false},
        {{"premium", 36}, 1, {"Cat/portrait/s36", "s36"}, false},
        {{"rare", 12}, 2, {"Cat/avatar/rare12", "rare12"}, false},
        {{"normal", 3}, 3, {"Animation/normal/03/front_work"}, false},
        {{"premium", 12},
         4,
         {"Animation/premium/012/side_work_L", "Animation/premium/012/side_work"},
         false},
        {{"rare", 1},
         5,
         {"Animation/rare/01/side_playing_L", "Animation/rare/01/side_playing"},
         false},
        {{"normal", 6},
         6,
         {"Animation/normal/06/side_work_R", "Animation/normal/06/side_work"},
         true},
        {{"normal", 6},
         7,
         {"Animation/normal/06/side_playing_R", "Animation/normal/06/side_playing"},
         true},
        {{"normal", 29}, 8, {"Animation/normal/029/special", "Animation/normal/029/idle"}, false},
        {{"rare", 5}, 8, {"Animation/rare/05/special", "Animation/rare/05/idle"}, false},
    };
    for (const Case& c : cases) {
        const auto cols = catcorp::art::castColumns(c.cat);
        // This must stop the test on failure, since the lines below index the columns up to 8.
        ASSERT_EQ(cols.size(), 9u);
        EXPECT_EQ(cols[c.column].candidates, c.candidates)
            << c.cat.kind << c.cat.number << " column " << c.column;
        EXPECT_EQ(cols[c.column].mirrorPlain, c.mirrorPlain)
            << c.cat.kind << c.cat.number << " column " << c.column;
    }
}

// The second argument is the most sprites a sheet may hold, so the three in Common become pages of
// 2 and 1, and page numbers appear only when a folder is split. Numeric folders are dropped from
// the name: Interior/1/1 and Interior/12/3 share Interior.png, while Interior/mini-icon/2/1 goes
// to Interior-mini-icon.png. Slashes become dashes in file names but stay in titles.
TEST(PlanSheets, OneSheetPerFolderNumberedFoldersJoinTheirParentLongFoldersArePaged) {
    std::vector<catcorp::art::SpriteFile> sprites;
    for (const char* n : {"Common/a", "Common/b", "Common/c", "Interior/1/1", "Interior/12/3",
                          "Interior/mini-icon/2/1", "level-btn", "profile-bg(N)"})
        sprites.push_back({n, std::string("/x/") + n + ".svg"});
    const auto plans = catcorp::art::planSheets(sprites, 2);
    std::vector<std::string> files, titles;
    std::vector<std::size_t> counts;
    for (const auto& p : plans) {
        files.push_back(p.file);
        titles.push_back(p.title);
        counts.push_back(p.sprites.size());
    }
    EXPECT_EQ(files, (std::vector<std::string>{"root.png", "Common-1.png", "Common-2.png",
                                               "Interior.png", "Interior-mini-icon.png"}));
    EXPECT_EQ(titles, (std::vector<std::string>{"(root)", "Common (1)", "Common (2)", "Interior",
                                                "Interior/mini-icon"}));
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 2, 1, 2, 1}));
}

TEST(BlendOnto, MixesByAlphaAndClipsAtTheEdges) {
    RgbaImage dst(4, 1);
    for (int x = 0; x < 4; ++x)
        dst.set(x, 0, {255, 255, 255, 255});
    RgbaImage src(3, 1);
    src.set(0, 0, {255, 0, 0, 255});  // opaque
    src.set(1, 0, {0, 0, 255, 128});  // half
    src.set(2, 0, {0, 255, 0, 0});    // clear
    // With an offset of 1, source pixels 0, 1 and 2 land on 1, 2 and 3. The half-clear blue over
    // white keeps 255 * 127 / 255 = 127 of red and green, while blue stays at 255.
    catcorp::art::blendOnto(dst, src, 1, 0);
    EXPECT_EQ(dst.at(0, 0), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(dst.at(1, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(dst.at(2, 0), (Rgba{127, 127, 255, 255}));
    EXPECT_EQ(dst.at(3, 0), (Rgba{255, 255, 255, 255}));
    catcorp::art::blendOnto(dst, src, 3, 0);  // runs off the right edge without writing past it
    EXPECT_EQ(dst.at(3, 0), (Rgba{255, 0, 0, 255}));
}

class CastSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Leftovers under the same name are removed, and put creates the folders when it needs
        // them.
        root_ = fs::temp_directory_path() / ("catcorp-cast-" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    void put(const std::string& name, const std::string& svg) const {
        const fs::path p = root_ / (name + ".svg");
        fs::create_directories(p.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a later render reads it.
        std::ofstream(p) << svg;
    }
    fs::path root_;
};

// A picture red on its left half only, so mirroring shows.
const char* kLeftRed =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
    R"(<rect x="0" y="0" width="5" height="10" fill="#FF0000"/></svg>)";

// Each picture is red on its left half, so the side on which red appears tells whether a cell was
// flipped. The folder holds no face drawing, which makes that column the one expected gap.
TEST_F(CastSheet, MirrorsPlainSideDrawingsForTheRightFacingPosesAndReportsGaps) {
    const std::string a = "Animation/normal/05/";
    put(a + "front_work", kLeftRed);
    put(a + "side_work", kLeftRed);
    put(a + "side_playing", kLeftRed);
    put(a + "side_playing_R", kLeftRed);  // its own right-facing drawing: not mirrored
    put(a + "idle", kLeftRed);            // the book's figure, without a special pose
    put("Cat/portrait/n5", kLeftRed);
    put("normal5", kLeftRed);  // an avatar found by its bare name

    const int cell = 40;
    std::vector<std::string> failures;
    const RgbaImage sheet =
        catcorp::art::renderCastSheet("t", {{"normal", 5}}, {root_.string()}, cell, failures);

    // Layout: a 90-pixel label column, cells of `cell` with 10 pixels between, first row at 90.
    auto leftIsRed = [&](int column) {
        // For column 1 and a cell of 40 this gives x0 = 90 + 50 = 140, and the two samples are
        // taken at x = 145 and x = 175, y = 110.
        const int x0 = 90 + column * (cell + 10);
        const Rgba left = sheet.at(x0 + 5, 90 + cell / 2),
                   right = sheet.at(x0 + cell - 5, 90 + cell / 2);
        // Exactly one sample must be red. This catches an empty cell, where neither is, which
        // would otherwise pass as a mirrored one in column 6.
        EXPECT_NE((left == Rgba{255, 0, 0, 255}), (right == Rgba{255, 0, 0, 255}))
            << "column " << column;
        return (left == Rgba{255, 0, 0, 255});
    };
    EXPECT_TRUE(leftIsRed(1));   // portrait
    EXPECT_TRUE(leftIsRed(2));   // avatar
    EXPECT_TRUE(leftIsRed(3));   // front
    EXPECT_TRUE(leftIsRed(4));   // work L: plain drawing as it is
    EXPECT_TRUE(leftIsRed(5));   // play L
    EXPECT_FALSE(leftIsRed(6));  // work R: plain drawing mirrored
    EXPECT_TRUE(leftIsRed(7));   // play R: its own drawing
    EXPECT_TRUE(leftIsRed(8));   // book: the idle figure, never mirrored

    // The missing face is reported once, under its first candidate name, although two names could
    // have supplied it. The bare-name avatar and the idle figure count as found.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rfind("Cat/face/n05", 0), 0u) << failures[0];
}

}  // namespace
