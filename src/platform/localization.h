#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace catcorp {

enum class Language { Korean, English, Chinese, Japanese };

inline constexpr Language kAllLanguages[] = {Language::Korean, Language::English, Language::Chinese,
                                             Language::Japanese};

// "ko", "en", "zh", "ja"
const char* languageCode(Language language);
std::optional<Language> languageFromCode(std::string_view code);

// The localisation tables: one JSON object of key -> text per language
// (assets/lang/<code>.json). Texts may hold numeric tokens "{0}", "{1}", ... that format()
// replaces. A missing key shows the key itself and is logged once per language.
class Localization {
  public:
    Localization() = default;

    // Loads every language found in the folder; returns false (and logs) if a file is missing
    // or not a JSON object of strings.
    bool loadDirectory(const std::filesystem::path& folder);
    // Replaces one language's table from JSON text. Returns false with the reason logged.
    bool loadJson(Language language, std::string_view json);
    void setTable(Language language, std::map<std::string, std::string, std::less<>> table);

    Language language() const { return current_; }
    // Switches the language; every Text that shows a key follows on its next draw.
    void setLanguage(Language language);

    bool has(std::string_view key) const;
    bool has(Language language, std::string_view key) const;
    // The text of `key` in the current language, or the key itself when missing.
    std::string text(std::string_view key) const;
    // The same in any language (a layout that must fit all four).
    std::string text(Language language, std::string_view key) const;
    // text(key) with "{i}" replaced by tokens[i].
    std::string format(std::string_view key, std::span<const std::string> tokens) const;
    std::string format(std::string_view key, std::initializer_list<std::string> tokens) const {
        return format(key, std::span<const std::string>(tokens.begin(), tokens.size()));
    }

    std::vector<std::string> keys(Language language) const;
    // Changes whenever a table or the language changes (texts cache their resolved string).
    std::uint64_t revision() const { return revision_; }

  private:
    std::map<std::string, std::string, std::less<>> tables_[4];
    Language current_ = Language::Korean;
    std::uint64_t revision_ = 1;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

// Replaces "{0}", "{1}", ... in `pattern` with the tokens; a token number with no value is
// left as written.
std::string substituteTokens(std::string_view pattern, std::span<const std::string> tokens);

}  // namespace catcorp
