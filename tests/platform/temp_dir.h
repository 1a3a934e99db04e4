/*
 * Gives each test an empty folder named after it, and helpers that write and read whole files as
 * raw bytes.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace catcorp::test {

// A fresh folder under the build tree for one test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        // Null outside a running test, so a TempDir cannot be a global or static object.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Two TempDirs in one test get the same path, and the second would wipe the first.
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name) {
            // Parameterized tests have '/' in their names, which would otherwise nest folders.
            if (c == '/')
                c = '_';
        }
        path_ = std::filesystem::path(CATCORP_BINARY_DIR) / "test-tmp" / "platform" / name;
        // Clears what an aborted run left behind.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form does not throw, as a destructor must not.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Replaces existing content. The parent folder must exist, and a failed open goes unreported.
inline void writeText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A missing file reads as an empty string.
inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace catcorp::test
