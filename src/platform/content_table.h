#pragma once

// A content table of ours kept as JSON under assets/ (texts, chat tables and the like, edited by
// people who are not programmers): an array of records. Every fault is reported with the file
// and the line of the record it is in, so that whoever edits the table finds it at once:
//
//     assets/tables/chats.json:41: record 7: "reward" must be a whole number from 0 to 100
//
// Readers take the fields they need through RecordReader, which notes each fault and gives a
// fallback, so that one load lists every fault of the file rather than the first.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace catcorp {

struct ContentRecord {
    nlohmann::ordered_json value;
    int line = 0;  // where the record starts, from 1
};

struct ContentTable {
    std::string file;
    std::vector<ContentRecord> records;
    std::vector<std::string> errors;  // "file:line: what"
    bool ok() const { return errors.empty(); }
};

ContentTable parseContentTable(std::string_view text, std::string file);
ContentTable loadContentTable(const std::filesystem::path& path);

// Reads the fields of one record; each fault is added to the table's errors.
class RecordReader {
  public:
    RecordReader(ContentTable& table, std::size_t index);

    std::string text(std::string_view field);
    std::int64_t whole(std::string_view field, std::int64_t min, std::int64_t max);
    double number(std::string_view field);
    bool flag(std::string_view field);
    bool has(std::string_view field) const;
    // Adds a fault of this record (a rule between its fields, an unknown key...).
    void fault(const std::string& what);

  private:
    const nlohmann::ordered_json* field(std::string_view name, const char* want);

    ContentTable& table_;
    std::size_t index_;
};

}  // namespace catcorp
