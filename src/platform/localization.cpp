/*
 * Holds one key-to-text map per language and answers lookups from it. Loading goes from a folder
 * to each file's JSON and then to setTable(), which swaps in the finished map. Both setTable() and
 * a real change of language raise the revision counter, so a caller can compare it to notice stale
 * strings. format() takes its pattern from text(), so a missing key goes through the same
 * substitution as a found one.
 */
#include "platform/localization.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"

namespace catcorp {

const char* languageCode(Language language) {
    switch (language) {
        case Language::Korean:
            return "ko";
        case Language::English:
            return "en";
        case Language::Chinese:
            return "zh";
        case Language::Japanese:
            return "ja";
    }
    // Reached only by a value outside the enumerators; it falls back to the language a new
    // Localization starts with.
    return "ko";
}

std::optional<Language> languageFromCode(std::string_view code) {
    for (Language l : kAllLanguages) {
        if (code == languageCode(l))
            return l;
    }
    return std::nullopt;
}

// Works in one pass from left to right and does not scan inserted text again, so a token whose
// value is "{1}" appears literally.
std::string substituteTokens(std::string_view pattern, std::span<const std::string> tokens) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '{') {
            std::size_t close = pattern.find('}', i + 1);
            // One to three characters must stand between the braces: "{}" gives a distance of 1
            // and fails, "{12}" gives 3 and passes. The limit also keeps the index at 999 or less,
            // so it cannot overflow.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool numeric = true;
                std::size_t index = 0;
                for (char d : digits) {
                    if (d < '0' || d > '9') {
                        numeric = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(d - '0');
                }
                if (numeric && index < tokens.size()) {
                    out += tokens[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // A brace that opens no valid token is copied alone and the scan goes on right behind it:
        // in "{a{0}}" the inner "{0}" is still replaced.
        out += c;
        ++i;
    }
    return out;
}

namespace {
// Enumerator values serve directly as indexes into tables_, so its four entries must cover each
// Language.
std::size_t slot(Language l) {
    return static_cast<std::size_t>(l);
}
}  // namespace

bool Localization::loadJson(Language language, std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    const char* code = languageCode(language);
    if (doc.is_discarded() || !doc.is_object()) {
        logError("lang", std::string(code) + ": the table is not a JSON object");
        return false;
    }
    // Built aside, so a value that is not a string returns early and leaves the previous table
    // untouched.
    std::map<std::string, std::string, std::less<>> table;
    for (auto& [k, v] : doc.items()) {
        if (!v.is_string()) {
            logError("lang", std::string(code) + ": the value of \"" + k + "\" is not a text");
            return false;
        }
        table[k] = v.get<std::string>();
    }
    setTable(language, std::move(table));
    return true;
}

bool Localization::loadDirectory(const std::filesystem::path& folder) {
    bool ok = true;
    for (Language l : kAllLanguages) {
        std::filesystem::path file = folder / (std::string(languageCode(l)) + ".json");
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            logError("lang", "missing language table " + file.string());
            ok = false;
            continue;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        // loadJson() stands left of && so that it still runs after an earlier language failed.
        ok = loadJson(l, ss.str()) && ok;
    }
    return ok;
}

void Localization::setTable(Language language,
                            std::map<std::string, std::string, std::less<>> table) {
    tables_[slot(language)] = std::move(table);
    ++revision_;
}

void Localization::setLanguage(Language language) {
    if (current_ == language)
        return;
    current_ = language;
    ++revision_;
}

bool Localization::has(std::string_view key) const {
    return has(current_, key);
}

bool Localization::has(Language language, std::string_view key) const {
    const auto& t = tables_[slot(language)];
    return t.find(key) != t.end();
}

std::string Localization::text(std::string_view key) const {
    return text(current_, key);
}

std::string Localization::text(Language language, std::string_view key) const {
    const auto& t = tables_[slot(language)];
    if (auto it = t.find(key); it != t.end())
        return it->second;
    // The id includes the language code, so a key missing in two languages is reported once for
    // each.
    std::string id = std::string(languageCode(language)) + ":" + std::string(key);
    if (reportedMissing_.insert(id).second) {
        logWarning("lang", "missing text \"" + std::string(key) + "\" in " +
                               languageCode(language) + "; showing the key");
    }
    return std::string(key);
}

std::string Localization::format(std::string_view key, std::span<const std::string> tokens) const {
    return substituteTokens(text(key), tokens);
}

std::vector<std::string> Localization::keys(Language language) const {
    std::vector<std::string> out;
    for (const auto& [k, v] : tables_[slot(language)])
        out.push_back(k);
    return out;
}

}  // namespace catcorp
