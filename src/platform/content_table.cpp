/*
 * Loads a JSON array into records that remember their source line, and reads typed fields out of
 * them. The text is parsed for its values and then walked a second time for the places where its
 * elements start; the two results are matched by position. Structural faults are collected while
 * loading, and RecordReader adds field faults to the same error list afterwards. Whoever uses the
 * table should therefore check ok() after the fields have been read, not only after the load.
 */
#include "platform/content_table.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace catcorp {
namespace {

int LineAt(std::string_view text, std::size_t offset) {
    int line = 1;
    // Stops at the end of the text, so an offset past it gives the last line.
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        line += text[i] == '\n' ? 1 : 0;
    }
    return line;
}

// Where each element of the top-level array starts: JSON gives values, not places, so the
// text is walked once, strings skipped, counting the depth.
std::vector<std::size_t> ElementStarts(std::string_view text) {
    // Relies on text that has already parsed as an array: brackets are balanced and no syntax is
    // checked here.
    std::vector<std::size_t> starts;
    int depth = 0;
    bool inString = false;
    bool expectValue = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so that \" does not end the string and
                // brackets after it are not miscounted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        }
        if (depth == 1 && expectValue) {
            starts.push_back(i);
            expectValue = false;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
            // True only for the outer bracket; opening a nested list or record clears it, so inner
            // values are never taken for elements.
            expectValue = depth == 1 && c == '[';
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectValue = true;
        }
    }
    return starts;
}

}  // namespace

ContentTable parseContentTable(std::string_view text, std::string file) {
    ContentTable table;
    table.file = std::move(file);
    nlohmann::ordered_json parsed;
    try {
        parsed = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The byte the reader stopped at; its message repeats it, so only the reason is kept.
        std::string what = e.what();
        // Keeps what follows the last colon and space, dropping the reader's own position, as the
        // line is already given in front.
        if (auto colon = what.rfind(": "); colon != std::string::npos) {
            what = what.substr(colon + 2);
        }
        table.errors.push_back(table.file + ":" + std::to_string(LineAt(text, e.byte)) +
                               ": not JSON: " + what);
        return table;
    }
    if (!parsed.is_array()) {
        table.errors.push_back(table.file + ":1: a table is a list of records in [ ]");
        return table;
    }
    const std::vector<std::size_t> starts = ElementStarts(text);
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        const int line = i < starts.size() ? LineAt(text, starts[i]) : 1;
        if (!parsed[i].is_object()) {
            table.errors.push_back(table.file + ":" + std::to_string(line) + ": record " +
                                   std::to_string(i + 1) + " is not a { } record");
            // Skips only this element, so faults in later ones are still reported in the same
            // load.
            continue;
        }
        table.records.push_back(ContentRecord{std::move(parsed[i]), line});
    }
    return table;
}

ContentTable loadContentTable(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on disk, so offsets match the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ContentTable table;
        table.file = path.string();
        table.errors.push_back(table.file + ":0: cannot be read");
        return table;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parseContentTable(text, path.string());
}

// Keeps a reference, so the table must outlive the reader. The index must be below records.size(),
// as it is not checked here or at its uses.
RecordReader::RecordReader(ContentTable& table, std::size_t index) : table_(table), index_(index) {}

void RecordReader::fault(const std::string& what) {
    const ContentRecord& r = table_.records[index_];
    table_.errors.push_back(table_.file + ":" + std::to_string(r.line) + ": record " +
                            std::to_string(index_ + 1) + ": " + what);
}

bool RecordReader::has(std::string_view name) const {
    // Adds no fault, so a caller can test for an optional field before reading it.
    return table_.records[index_].value.contains(name);
}

// A null result means the fault is already noted, so the typed readers just return their fallback.
// Otherwise the pointer leads into the record itself and lasts only as long as that value stays in
// place.
const nlohmann::ordered_json* RecordReader::field(std::string_view name, const char* want) {
    const auto& record = table_.records[index_].value;
    auto it = record.find(name);
    if (it == record.end()) {
        fault("\"" + std::string(name) + "\" is missing (" + want + ")");
        return nullptr;
    }
    return &*it;
}

std::string RecordReader::text(std::string_view name) {
    const auto* v = field(name, "a text");
    if (v == nullptr) {
        return {};
    }
    if (!v->is_string()) {
        fault("\"" + std::string(name) + "\" must be a text in quotes");
        return {};
    }
    return v->get<std::string>();
}

std::int64_t RecordReader::whole(std::string_view name, std::int64_t min, std::int64_t max) {
    const std::string range =
        "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    const auto* v = field(name, range.c_str());
    if (v == nullptr) {
        return min;
    }
    // The type is tested before the value is taken, so 3.0, which is parsed as a floating-point
    // number, is refused even where 3 is in range. Both bounds are allowed values.
    if (!v->is_number_integer() || v->get<std::int64_t>() < min || v->get<std::int64_t>() > max) {
        fault("\"" + std::string(name) + "\" must be " + range);
        // The fallback is the lower bound, so a caller that reads on still holds a number within
        // its range.
        return min;
    }
    return v->get<std::int64_t>();
}

double RecordReader::number(std::string_view name) {
    const auto* v = field(name, "a number");
    if (v == nullptr) {
        return 0;
    }
    // Whole numbers pass too: 5 is read as 5.0.
    if (!v->is_number() || !std::isfinite(v->get<double>())) {
        fault("\"" + std::string(name) + "\" must be a number");
        return 0;
    }
    return v->get<double>();
}

bool RecordReader::flag(std::string_view name) {
    const auto* v = field(name, "true or false");
    if (v == nullptr) {
        return false;
    }
    // No conversion is made: 0, 1 and "true" in quotes are all faults.
    if (!v->is_boolean()) {
        fault("\"" + std::string(name) + "\" must be true or false");
        return false;
    }
    return v->get<bool>();
}

}  // namespace catcorp
