#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace catcorp {

// The device's stored preferences: typed int and text values by key (language, tutorial
// flags, counters). Kept in one JSON file in the data folder and written atomically: the new
// contents go to a temporary file that is flushed to disk and then renamed over the old one,
// and the previous file is kept as a backup until the rename is done. A crash at any moment
// leaves either the old or the new values, never a mix, never nothing.
class Preferences {
  public:
    // `file` is e.g. <data dir>/prefs.json. Call load() before use.
    explicit Preferences(std::filesystem::path file);

    // Reads the file (or the backup if the file is missing or damaged). Returns false and logs
    // when neither could be read but one existed; the store then starts empty and the damaged
    // file is kept aside (renamed *.damaged) rather than overwritten.
    bool load();

    bool has(std::string_view key) const;
    // A value of the other type counts as absent for the typed getters.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    // The text of `key` in the backup file (the values before the last save), read from disk;
    // none when the backup is missing or unreadable or lacks it.
    std::optional<std::string> backupString(std::string_view key) const;
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    void clear();

    // Writes now when anything changed since the last save. Returns false (and logs) on an I/O
    // failure; the values stay in memory and the next save tries again.
    bool save();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }
    std::size_t size() const { return values_.size(); }

  private:
    using Value = std::variant<std::int64_t, std::string>;
    bool readFile(const std::filesystem::path& path);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool failing_ = false;
};

// Writes `contents` to `target` atomically (temporary file in the same folder, fsync, rename,
// fsync of the folder). Returns an empty string on success, else what failed.
std::string writeFileAtomically(const std::filesystem::path& target, std::string_view contents);

}  // namespace catcorp
