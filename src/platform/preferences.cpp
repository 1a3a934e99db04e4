/*
 * Keeps settings in a map in memory and stores them as one JSON object with an "ints" and a
 * "texts" section. load() fills the map from the main file or else from its .bak copy. The setters
 * change only memory and raise dirty_; save() writes when that flag is set, first turning the
 * current file into the backup and then calling writeFileAtomically(). The file helpers leave
 * their failure in errno, which the atomic writer turns into text.
 */
#include "platform/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"

namespace catcorp {

namespace fs = std::filesystem;

namespace {

fs::path withSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

std::string errnoText(const char* what, const fs::path& p) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write() may take fewer bytes than asked, so the loop goes on with the rest: 4 taken out
        // of 10 leaves 6.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder. Syncing the
    // folder makes the rename itself durable; a failure is ignored because the new file is already
    // in place.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::string writeFileAtomically(const fs::path& target, std::string_view contents) {
    std::error_code ec;
    fs::path folder = target.parent_path();
    if (!folder.empty())
        fs::create_directories(folder, ec);
    fs::path tmp = withSuffix(target, ".tmp");
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return errnoText("cannot create", tmp);
    if (!writeAll(fd, contents)) {
        // The text is built before close() and unlink(), since either may overwrite errno.
        std::string err = errnoText("cannot write", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return err;
    }
    // Flushing must come before the rename, or the target name could point at contents that never
    // reached the disk.
    if (::fsync(fd) != 0) {
        std::string err = errnoText("cannot flush", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return err;
    }
    ::close(fd);
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        std::string err = errnoText("cannot replace", target);
        ::unlink(tmp.c_str());
        return err;
    }
    syncFolder(folder);
    return {};
}

Preferences::Preferences(fs::path file) : file_(std::move(file)) {}

bool Preferences::readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream ss;
    ss << in.rdbuf();
    auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return false;
    // Filled aside and moved in only at the end, so a file that fails halfway leaves values_
    // untouched. One entry of the wrong type, such as 1.5 under "ints", rejects the whole file,
    // while a missing section is accepted.
    std::map<std::string, Value, std::less<>> values;
    if (auto it = doc.find("ints"); it != doc.end()) {
        if (!it->is_object())
            return false;
        for (auto& [k, v] : it->items()) {
            if (!v.is_number_integer())
                return false;
            values[k] = v.get<std::int64_t>();
        }
    }
    if (auto it = doc.find("texts"); it != doc.end()) {
        if (!it->is_object())
            return false;
        for (auto& [k, v] : it->items()) {
            if (!v.is_string())
                return false;
            values[k] = v.get<std::string>();
        }
    }
    values_ = std::move(values);
    return true;
}

bool Preferences::load() {
    std::error_code ec;
    values_.clear();
    dirty_ = false;
    // A temporary file is what a save interrupted before its rename leaves: never trusted.
    fs::remove(withSuffix(file_, ".tmp"), ec);
    fs::path backup = withSuffix(file_, ".bak");
    bool mainExists = fs::exists(file_, ec);
    if (mainExists && readFile(file_))
        return true;
    if (mainExists) {
        fs::path damaged = withSuffix(file_, ".damaged");
        logError("prefs", "cannot read " + file_.string() + "; kept as " + damaged.string());
        // Moving the damaged file away also protects the backup: the next save() then finds no
        // main file and leaves .bak as it is.
        fs::rename(file_, damaged, ec);
    }
    if (fs::exists(backup, ec)) {
        if (readFile(backup)) {
            logWarning("prefs", "restored preferences from " + backup.string());
            dirty_ = true;  // write the main file again on the next save
            return true;
        }
        logError("prefs", "cannot read backup " + backup.string());
        return false;
    }
    // With neither file present this is a first start and counts as success; a damaged main file
    // without a backup is a failure.
    return !mainExists;
}

bool Preferences::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int Preferences::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    const auto* v = std::get_if<std::int64_t>(&it->second);
    if (!v)
        return fallback;
    // Stored numbers are 64-bit and may not fit an int, so they are clamped: 3000000000 comes back
    // as 2147483647.
    if (*v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (*v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(*v);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::string(fallback);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

std::optional<std::string> Preferences::backupString(std::string_view key) const {
    std::ifstream in(withSuffix(file_, ".bak"), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
    // A parse error yields a discarded value, which is not an object, so it ends here too. The
    // checks run before the indexing because [] throws on an array and would insert a missing key.
    if (!doc.is_object() || !doc.contains("texts") || !doc["texts"].is_object())
        return std::nullopt;
    auto it = doc["texts"].find(std::string(key));
    if (it == doc["texts"].end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

void Preferences::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    Value v = static_cast<std::int64_t>(value);
    // Variants holding different types compare unequal, so the text "5" is replaced by the number
    // 5, while setting the same number again leaves dirty_ alone and causes no write.
    if (it != values_.end() && it->second == v)
        return;
    values_.insert_or_assign(std::string(key), std::move(v));
    dirty_ = true;
}

void Preferences::setString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    Value v = std::string(value);
    if (it != values_.end() && it->second == v)
        return;
    values_.insert_or_assign(std::string(key), std::move(v));
    dirty_ = true;
}

void Preferences::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::clear() {
    if (values_.empty())
        return;
    values_.clear();
    dirty_ = true;
}

bool Preferences::save() {
    if (!dirty_)
        return true;
    // Both start as objects because a default json value is null, and readFile() rejects a section
    // that is not an object.
    nlohmann::json ints = nlohmann::json::object();
    nlohmann::json texts = nlohmann::json::object();
    for (const auto& [k, v] : values_) {
        if (const auto* i = std::get_if<std::int64_t>(&v)) {
            ints[k] = *i;
        } else {
            texts[k] = std::get<std::string>(v);
        }
    }
    nlohmann::json doc = {{"ints", ints}, {"texts", texts}};
    std::string contents = doc.dump(1) + "\n";

    // The current file becomes the backup before the new one takes its place, so that even a
    // file system that loses the rename leaves a readable copy of the previous values.
    std::error_code ec;
    fs::path backup = withSuffix(file_, ".bak");
    if (fs::exists(file_, ec)) {
        // A hard link cannot be created over an existing name, so the old backup goes first. The
        // link keeps the old contents because the save replaces the main file by a rename instead
        // of writing into it. Where linking fails, a copy is made.
        fs::remove(backup, ec);
        fs::create_hard_link(file_, backup, ec);
        if (ec)
            fs::copy_file(file_, backup, fs::copy_options::overwrite_existing, ec);
    }
    std::string err = writeFileAtomically(file_, contents);
    if (!err.empty()) {
        // The engine retries every frame: say it once per run of failures, not 60 times a second.
        if (!failing_)
            logError("prefs", "save failed (will keep trying): " + err);
        failing_ = true;
        return false;
    }
    if (failing_)
        logInfo("prefs", "saving works again: " + file_.string());
    failing_ = false;
    dirty_ = false;
    return true;
}

}  // namespace catcorp
