/*
 * Turns script text into a flat list of commands plus a list of faulty lines. Each line is cut
 * into tokens, its first token is looked up in a table of command forms, and the form's argument
 * kinds drive the checking and storing of the rest. An include recurses into the named file at
 * that point, so its commands land in play order in the one shared result. A faulty line is
 * recorded and parsing goes on, so callers should check ok() before playing the commands. Helpers
 * report failure by returning a message, with an empty string meaning success.
 */
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/script/script.h"

namespace catcorp {
namespace {

// One word or quoted string of a line. The quoted flag outlives the quotes themselves, so that
// later checks can refuse "10" as a number or "tap" as a command name although the text would
// match.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and "quoted strings". A `#` outside quotes ends the line. Quoted
// strings keep their bytes as written (Korean, Japanese, Chinese alike) and understand the
// escapes for a quote, a backslash and a new line. Returns an error message, or empty on success.
std::string tokenize(std::string_view line, std::vector<Token>& tokens, std::string& source) {
    // The outputs differ on failure: tokens may hold the words read so far, while source is filled
    // in only at the very end and stays empty. parseFile relies on this and reports the raw line
    // instead.
    std::size_t i = 0;
    std::size_t end_of_code = line.size();
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Only seen where a token could start. Inside a bare word the loop below takes # as an
        // ordinary character, so a#b is one word, while a # straight after a closing quote starts
        // a comment.
        if (c == '#') {
            end_of_code = i;
            break;
        }
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char q = line[i];
                if (q == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (q == '\\') {
                    // A backslash as the last character has nothing to escape; leaving the loop
                    // with closed still false reports the string as not closed.
                    if (i + 1 >= line.size()) {
                        break;
                    }
                    const char e = line[i + 1];
                    if (e == '"' || e == '\\') {
                        token.text += e;
                    } else if (e == 'n') {
                        token.text += '\n';
                    } else {
                        return std::string("unknown escape \\") + e + " in a quoted string";
                    }
                    i += 2;
                    continue;
                }
                token.text += q;
                ++i;
            }
            if (!closed) {
                return "a quoted string is not closed (missing \")";
            }
            // Without this check, "a"b would silently become two tokens.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                line[i] != '#') {
                return "a quoted string must be followed by a space";
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (line[i] == '"') {
                    return "a quote in the middle of a word; put the whole text in quotes";
                }
                token.text += line[i];
                ++i;
            }
        }
        tokens.push_back(std::move(token));
    }
    // Cuts off the comment and the outer blanks, including the \r of a Windows line ending. A line
    // with only blanks or a comment gives an empty source, which is how parseFile knows to skip
    // it.
    std::string_view code = line.substr(0, end_of_code);
    while (!code.empty() && (code.back() == ' ' || code.back() == '\t' || code.back() == '\r')) {
        code.remove_suffix(1);
    }
    while (!code.empty() && (code.front() == ' ' || code.front() == '\t')) {
        code.remove_prefix(1);
    }
    source = std::string(code);
    return {};
}

// Accepts text only if all of it is one finite number: "-2.5" and "1e3" pass, while "10px", "+5",
// "inf" and empty text give nullopt. from_chars ignores the locale, so the decimal sign is a point
// on every machine.
std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') {
        return std::nullopt;
    }
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// What a command takes after its name.
enum class Arg { Point, Number, Duration, OptionalDuration, Path, Text, Name, Key };

// Not a command form: the parser reads the file it names in its place.
constexpr char kIncludeName[] = "include";

// The editing keys `key` knows.
constexpr std::array<std::string_view, 3> kEditKeys = {"enter", "backspace", "tab"};

// One row of the command table. args lists the expected arguments in order, and parseArguments
// walks it in step with the tokens; usage is quoted in error messages. An optional argument
// belongs at the end, since it may be left out only when no tokens remain.
struct CommandForm {
    std::string_view name;
    ScriptCommandKind kind;
    std::vector<Arg> args;
    std::string_view usage;
};

// Built on the first call and kept for the whole run, so parseFile can hold a pointer to a row. A
// new command needs a row here; if it has an optional duration, its default is set in parseFile.
const std::vector<CommandForm>& commandForms() {
    static const std::vector<CommandForm> forms = {
        {"tap", ScriptCommandKind::Tap, {Arg::Point}, "tap X Y"},
        {"tap-node", ScriptCommandKind::TapNode, {Arg::Path}, "tap-node PATH"},
        {"tap-text", ScriptCommandKind::TapText, {Arg::Text}, "tap-text \"TEXT\""},
        {"drag",
         ScriptCommandKind::Drag,
         {Arg::Point, Arg::Point, Arg::OptionalDuration},
         "drag X1 Y1 X2 Y2 [DURATION]"},
        {"back", ScriptCommandKind::Back, {}, "back"},
        {"type", ScriptCommandKind::Type, {Arg::Text}, "type \"TEXT\""},
        {"key", ScriptCommandKind::Key, {Arg::Key}, "key enter|backspace|tab"},
        {"wheel", ScriptCommandKind::Wheel, {Arg::Point, Arg::Number}, "wheel X Y NOTCHES"},
        {"pinch",
         ScriptCommandKind::Pinch,
         {Arg::Point, Arg::Number, Arg::Number, Arg::OptionalDuration},
         "pinch X Y FROM TO [DURATION]"},
        {"wait", ScriptCommandKind::Wait, {Arg::Duration}, "wait DURATION"},
        {"wait-until-seen",
         ScriptCommandKind::WaitUntilSeen,
         {Arg::Text, Arg::OptionalDuration},
         "wait-until-seen \"TEXT\" [TIMEOUT]"},
        {"wait-until-visible",
         ScriptCommandKind::WaitUntilVisible,
         {Arg::Path, Arg::OptionalDuration},
         "wait-until-visible PATH [TIMEOUT]"},
        {"wait-until-hidden",
         ScriptCommandKind::WaitUntilHidden,
         {Arg::Path, Arg::OptionalDuration},
         "wait-until-hidden PATH [TIMEOUT]"},
        {"advance", ScriptCommandKind::Advance, {Arg::Duration}, "advance DURATION"},
        {"expect-visible", ScriptCommandKind::ExpectVisible, {Arg::Path}, "expect-visible PATH"},
        {"expect-hidden", ScriptCommandKind::ExpectHidden, {Arg::Path}, "expect-hidden PATH"},
        {"expect-text",
         ScriptCommandKind::ExpectText,
         {Arg::Path, Arg::Text},
         "expect-text PATH \"TEXT\""},
        {"expect-seen", ScriptCommandKind::ExpectSeen, {Arg::Text}, "expect-seen \"TEXT\""},
        {"expect-not-seen",
         ScriptCommandKind::ExpectNotSeen,
         {Arg::Text},
         "expect-not-seen \"TEXT\""},
        {"screenshot", ScriptCommandKind::Screenshot, {Arg::Name}, "screenshot NAME"},
        {"echo", ScriptCommandKind::Echo, {Arg::Text}, "echo \"TEXT\""},
    };
    return forms;
}

// Screenshot names become file names inside the screenshot folder: keep them to one plain
// path component so a script can never write outside it.
bool validScreenshotName(std::string_view name) {
    // Refusing a leading dot rules out "." and ".." as well as hidden files; dots further in are
    // fine, as in "shop.v2". Letters outside ASCII are refused by the loop below.
    if (name.empty() || name.size() > 100 || name.front() == '.') {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string describeTokens(std::size_t count) {
    return count == 1 ? "1 argument" : std::to_string(count) + " arguments";
}

// Fills `command` from the tokens after the name; returns an error message or empty.
std::string parseArguments(const CommandForm& form, const std::vector<Token>& tokens,
                           ScriptCommand& command) {
    // Token 0 is the command name, so arguments start at 1. next moves by two for a point and by
    // one for any other kind.
    std::size_t next = 1;
    int points = 0;
    int numbers = 0;
    auto usage = [&] { return std::string(" (usage: ") + std::string(form.usage) + ")"; };
    for (Arg arg : form.args) {
        const bool optional = arg == Arg::OptionalDuration;
        const std::size_t needed = arg == Arg::Point ? 2 : 1;
        // For "tap 10" there are 2 tokens and a point needs 1 + 2 = 3, so the line fails with "got
        // 1 argument". A missing optional duration is skipped instead, which leaves the default
        // that parseFile put in command.seconds.
        if (next + needed > tokens.size()) {
            if (optional && next == tokens.size()) {
                continue;
            }
            return "expected more arguments, got " + describeTokens(tokens.size() - 1) + usage();
        }
        switch (arg) {
            case Arg::Point: {
                auto x = parseNumber(tokens[next].text);
                auto y = parseNumber(tokens[next + 1].text);
                if (tokens[next].quoted || tokens[next + 1].quoted || !x || !y) {
                    return "expected a point as two numbers, got \"" + tokens[next].text + "\" \"" +
                           tokens[next + 1].text + "\"" + usage();
                }
                // Both edges count as on the canvas, so 0 0 and 1080 1920 are accepted.
                if (*x < 0 || *x > kScriptCanvasWidth || *y < 0 || *y > kScriptCanvasHeight) {
                    return "point " + tokens[next].text + " " + tokens[next + 1].text +
                           " is off the 1080 x 1920 canvas";
                }
                // The first point of a command goes to from and the second to to; only drag has
                // two.
                ScriptPoint& point = points == 0 ? command.from : command.to;
                point = {*x, *y};
                ++points;
                break;
            }
            case Arg::Number: {
                auto value = parseNumber(tokens[next].text);
                if (tokens[next].quoted || !value) {
                    return "expected a number, got \"" + tokens[next].text + "\"" + usage();
                }
                // A pinch takes two distances; the wheel one amount.
                if (form.kind == ScriptCommandKind::Pinch && numbers > 0) {
                    // For "pinch 540 960 100 400" the point goes to from, 100 to amount and 400 to
                    // amountEnd, and seconds keeps its default of 0.3.
                    command.amountEnd = *value;
                } else {
                    command.amount = *value;
                }
                if (form.kind == ScriptCommandKind::Pinch && *value <= 0) {
                    return "finger distances must be above 0" + usage();
                }
                ++numbers;
                break;
            }
            case Arg::Duration:
            case Arg::OptionalDuration: {
                auto seconds = parseScriptDuration(tokens[next].text);
                // The quoted flag matters here because a duration can follow a text: in
                // wait-until-seen "Shop" "5s" the second string is refused instead of being read
                // as a timeout.
                if (tokens[next].quoted || !seconds) {
                    return "\"" + tokens[next].text +
                           "\" is not a duration (write e.g. 90s, 30m, 8h, 2d, 250ms, 1.5s, 1h30m)";
                }
                command.seconds = *seconds;
                break;
            }
            case Arg::Path:
                if (tokens[next].text.empty()) {
                    return "the node path is empty" + usage();
                }
                command.target = tokens[next].text;
                break;
            case Arg::Text:
                // The text is the target unless a node path came first (expect-text).
                if (form.args.front() == Arg::Text) {
                    command.target = tokens[next].text;
                } else {
                    command.text = tokens[next].text;
                }
                if (tokens[next].text.empty() && form.kind == ScriptCommandKind::Type) {
                    return "the text to type is empty" + usage();
                }
                // Empty text stays legal for two commands: expect-text, where it is the expected
                // content, and echo, which then has an empty text to print. For the others it
                // would leave nothing to search for.
                if (tokens[next].text.empty() && form.kind != ScriptCommandKind::ExpectText &&
                    form.kind != ScriptCommandKind::Echo) {
                    return "the text to look for is empty" + usage();
                }
                break;
            case Arg::Key:
                if (tokens[next].quoted || std::find(kEditKeys.begin(), kEditKeys.end(),
                                                     tokens[next].text) == kEditKeys.end()) {
                    return "\"" + tokens[next].text + "\" is not a key" + usage();
                }
                command.target = tokens[next].text;
                break;
            case Arg::Name:
                if (!validScreenshotName(tokens[next].text)) {
                    return "screenshot name \"" + tokens[next].text +
                           "\" must be letters, digits, '-', '_' or '.' (no folders)";
                }
                command.target = tokens[next].text;
                break;
        }
        next += needed;
    }
    // Tokens left over after the last argument are an error, so an unquoted text of several words,
    // such as echo hello world, fails instead of losing its second word.
    if (next < tokens.size()) {
        return "too many arguments: \"" + tokens[next].text + "\" and after" + usage();
    }
    return {};
}

}  // namespace

// Tries the text as a bare number of seconds first, then as a run of number and unit pairs that
// are added up: "1h30m" is 1 * 3600 + 30 * 60 = 5400. Units may come in any order and may repeat.
// Negative values, blanks, capital letters and a number without a unit after a pair, as in "1h30",
// give nullopt.
std::optional<double> parseScriptDuration(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (auto bare = parseNumber(text)) {
        return *bare >= 0 ? bare : std::nullopt;
    }
    double total = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t start = i;
        while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) {
            ++i;
        }
        if (start == i) {
            return std::nullopt;
        }
        // The scan above takes any mix of digits and dots, so it is parseNumber that turns down
        // "1.2.3".
        auto number = parseNumber(text.substr(start, i - start));
        if (!number) {
            return std::nullopt;
        }
        std::size_t unit_start = i;
        // Takes the whole run of letters before comparing, so "250ms" is read as milliseconds and
        // not as minutes followed by a stray s.
        while (i < text.size() && text[i] >= 'a' && text[i] <= 'z') {
            ++i;
        }
        const std::string_view unit = text.substr(unit_start, i - unit_start);
        double scale = 0;
        if (unit == "ms") {
            scale = 0.001;
        } else if (unit == "s") {
            scale = 1;
        } else if (unit == "m") {
            scale = 60;
        } else if (unit == "h") {
            scale = 3600;
        } else if (unit == "d") {
            scale = 86400;
        } else {
            return std::nullopt;
        }
        total += *number * scale;
    }
    return total;
}

namespace {

// The files being parsed, from the script itself down to the innermost include, so that a file
// including itself on the way is caught instead of looping.
struct ParseState {
    // Borrowed from the caller of parseScript, as is the result below from parseScript itself;
    // neither may be used once that call has returned.
    const ScriptFileReader* read = nullptr;
    // Used as a stack and held in normalized spelling, because the cycle check compares plain
    // strings.
    std::vector<std::string> files;
    ScriptParseResult* result = nullptr;
};

void parseFile(std::string_view text, const std::string& file, const std::string& includedFrom,
               ParseState& state);

// The path of an included file: beside the file that includes it.
std::string includePath(const std::string& includingFile, const std::string& name) {
    namespace fs = std::filesystem;
    // For "scripts/main.txt" and "../common/login.txt" this gives "common/login.txt". A script
    // name without a folder has an empty parent path, so the included name is then used by itself.
    return (fs::path(includingFile).parent_path() / fs::path(name)).lexically_normal().string();
}

// One spelling for one file, so that "./a.txt" and "a.txt" are seen as the same.
std::string normalPath(const std::string& file) {
    return std::filesystem::path(file).lexically_normal().string();
}

// Plays `include FILE` at parse time: the lines of FILE go in its place. Returns an error
// message for the include line, or empty.
std::string includeFile(const std::vector<Token>& tokens, const std::string& file, int line,
                        const std::string& includedFrom, ParseState& state) {
    constexpr const char* usage = " (usage: include FILE)";
    if (tokens.size() != 2) {
        return "include: expected one file, got " + describeTokens(tokens.size() - 1) + usage;
    }
    if (tokens[1].text.empty()) {
        return std::string("include: the file name is empty") + usage;
    }
    const std::string path = includePath(file, tokens[1].text);
    // The default reader is an empty std::function, and calling that would throw, so it is turned
    // into an error on the include line.
    if (state.read == nullptr || !*state.read) {
        return "include: " + path + " cannot be read: this script was not read from a file";
    }
    // Looks only at the files open at this moment, not at those already finished. A script may
    // therefore include the same file twice in a row, but a file that leads back to itself is
    // stopped before it is read again.
    if (std::find(state.files.begin(), state.files.end(), path) != state.files.end()) {
        std::string chain;
        for (const auto& f : state.files) {
            chain += f + " -> ";
        }
        return "include: a cycle, " + chain + path;
    }
    std::optional<std::string> text = (*state.read)(path);
    if (!text) {
        return "include: cannot open the script file " + path;
    }
    const std::string here = file + ":" + std::to_string(line);
    state.files.push_back(path);
    // Faults inside the included file are recorded by this call under that file's own name and
    // lines, so the include line itself still counts as good. The name passed is the local path
    // and not the entry in state.files, whose strings may move when a nested include makes the
    // vector grow.
    parseFile(*text, path, includedFrom.empty() ? here : here + " < " + includedFrom, state);
    state.files.pop_back();
    return {};
}

void parseFile(std::string_view text, const std::string& file, const std::string& includedFrom,
               ParseState& state) {
    ScriptParseResult& result = *state.result;
    int line_number = 0;
    std::size_t pos = 0;
    // The <= lets a last line without a newline through: end becomes text.size() and pos one more,
    // which ends the loop. Text that ends in a newline yields one more empty line, which is
    // skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(pos, end - pos);
        ++line_number;
        // line_number starts anew for each file, so the mark is also removed from included files.
        // Left in place, it would become part of the first word and make the command unknown.
        if (line_number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") {
            line.remove_prefix(3);  // a byte-order mark some editors write
        }
        pos = end + 1;

        std::vector<Token> tokens;
        std::string source;
        std::string error = tokenize(line, tokens, source);
        // Past this point a line without an error has at least one token, which makes the
        // tokens.front() calls below valid. The error branch has to come first, since a failed
        // tokenize may leave tokens empty.
        if (source.empty() && error.empty()) {
            continue;
        }
        auto fail = [&](std::string message) {
            result.errors.push_back({line_number, source.empty() ? std::string(line) : source,
                                     std::move(message), file, includedFrom});
        };
        if (!error.empty()) {
            fail(std::move(error));
        } else if (tokens.front().quoted) {
            fail("a line must start with a command name, not a quoted string");
        } else if (tokens.front().text == kIncludeName) {
            std::string include_error = includeFile(tokens, file, line_number, includedFrom, state);
            if (!include_error.empty()) {
                fail(std::move(include_error));
            }
        } else {
            const CommandForm* form = nullptr;
            for (const auto& candidate : commandForms()) {
                if (candidate.name == tokens.front().text) {
                    form = &candidate;
                    break;
                }
            }
            if (form == nullptr) {
                std::string known;
                for (const auto& candidate : commandForms()) {
                    known += known.empty() ? "" : ", ";
                    known += candidate.name;
                }
                fail("unknown command \"" + tokens.front().text + "\" (known: " + known + ", " +
                     kIncludeName + ")");
            } else {
                ScriptCommand command;
                command.kind = form->kind;
                command.line = line_number;
                command.source = source;
                command.file = file;
                command.includedFrom = includedFrom;
                // Defaults go in before the arguments are parsed, so a duration written in the
                // script overwrites them and an omitted one leaves them as they are.
                if (form->kind == ScriptCommandKind::Drag ||
                    form->kind == ScriptCommandKind::Pinch) {
                    command.seconds = kScriptDefaultDragSeconds;
                } else if (form->kind == ScriptCommandKind::WaitUntilSeen ||
                           form->kind == ScriptCommandKind::WaitUntilVisible ||
                           form->kind == ScriptCommandKind::WaitUntilHidden) {
                    command.seconds = kScriptDefaultWaitTimeoutSeconds;
                }
                std::string arg_error = parseArguments(*form, tokens, command);
                if (arg_error.empty()) {
                    // Only a command whose arguments all passed is stored; one that failed halfway
                    // is dropped together with the fields already filled in.
                    result.script.commands.push_back(std::move(command));
                } else {
                    fail(std::string(form->name) + ": " + arg_error);
                }
            }
        }
    }
}

std::optional<std::string> readFile(const std::string& path) {
    // Binary mode keeps the bytes as they are in the file; the tokenizer treats the \r of Windows
    // line endings as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    // Tests the input stream and not content: an empty file sets the fail state on content, since
    // nothing was inserted, yet it is a valid script with no commands.
    if (in.bad()) {
        return std::nullopt;
    }
    return content.str();
}

}  // namespace

ScriptParseResult parseScript(std::string_view text, std::string name,
                              const ScriptFileReader& read) {
    ScriptParseResult result;
    result.script.name = std::move(name);
    ParseState state;
    state.read = &read;
    // The script's own name is the bottom of the stack, so an include that leads back to it is
    // caught too. Normalizing turns "./main.txt" into "main.txt", the spelling includePath would
    // produce.
    state.files.push_back(normalPath(result.script.name));
    state.result = &result;
    parseFile(text, result.script.name, "", state);
    return result;
}

ScriptParseResult loadScriptFile(const std::string& path) {
    // Cleared so that the value read further down comes from this attempt and not from an earlier
    // failure elsewhere. It is copied there before any strings are built, as library calls may
    // change it.
    errno = 0;
    std::error_code ec;
    // Checked on its own because some systems let a folder be opened like a file. The error_code
    // overload does not throw for a path that cannot be examined; it returns false, and readFile
    // then fails.
    const bool folder = std::filesystem::is_directory(path, ec);
    std::optional<std::string> text = folder ? std::nullopt : readFile(path);
    if (!text) {
        // Why, as the system says it (no such file, no permission), or that it is a folder.
        const int why = errno;
        std::string reason = folder     ? "it is a folder"
                             : why != 0 ? std::strerror(why)
                                        : "it cannot be read";
        ScriptParseResult result;
        result.script.name = path;
        result.errors.push_back({0, "", "cannot open the script: " + reason, path, ""});
        return result;
    }
    // readFile also serves as the reader, so included files come from disk in the same way as the
    // script.
    return parseScript(*text, path, readFile);
}

std::string formatScriptParseErrors(const ScriptParseResult& result) {
    std::string out;
    for (const auto& error : result.errors) {
        const std::string& file = error.file.empty() ? result.script.name : error.file;
        if (error.line == 0) {
            // About the file as a whole: no line to name.
            out += file + ": " + error.message + "\n";
            continue;
        }
        out += file + ":" + std::to_string(error.line) + ": ";
        if (!error.source.empty()) {
            out += error.source + "\n    ";
        }
        out += error.message + "\n";
        if (!error.includedFrom.empty()) {
            out += "    included from " + error.includedFrom + "\n";
        }
    }
    return out;
}

}  // namespace catcorp
