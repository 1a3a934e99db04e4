#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catcorp {

// A test script: plain text, one command a line, `#` starts a comment. Scripts play the game as
// a tester would (taps, drags, the back key, waiting, jumping the clock) and check what the
// screen shows. The language is documented in docs/scripts.md.

enum class ScriptCommandKind {
    Tap,               // tap X Y                      a canvas point, reference units
    TapNode,           // tap-node PATH                the centre of a named node
    TapText,           // tap-text TEXT                the visible button or text reading TEXT
    Drag,              // drag X1 Y1 X2 Y2 [DURATION]  press, move, release
    Back,              // back                         the back key
    Wheel,             // wheel X Y NOTCHES            mouse wheel at a point (+ = up / zoom in)
    Pinch,             // pinch X Y FROM TO [DURATION] two fingers around a point, spread apart
    Type,              // type TEXT                    types TEXT into the focused text field
    Key,               // key enter|backspace|tab      an editing key for the focused field
    Wait,              // wait DURATION                let game time pass, frame by frame
    WaitUntilSeen,     // wait-until-seen TEXT [TIMEOUT]
    WaitUntilVisible,  // wait-until-visible PATH [TIMEOUT]
    WaitUntilHidden,   // wait-until-hidden PATH [TIMEOUT]
    Advance,           // advance DURATION             jump the device clock in one step
    ExpectVisible,     // expect-visible PATH
    ExpectHidden,      // expect-hidden PATH
    ExpectText,        // expect-text PATH TEXT
    ExpectSeen,        // expect-seen TEXT             TEXT shown anywhere on screen
    ExpectNotSeen,     // expect-not-seen TEXT
    Screenshot,        // screenshot NAME              writes DIR/NAME.png
    Echo,              // echo TEXT                    prints TEXT to the run's log
};
// `include FILE` is no command of its own: the parser puts the lines of FILE in its place.

// A point on the interface canvas, in reference units: x from the left edge (0..1080), y from
// the top edge (0..1920), as a tester reads a screenshot.
struct ScriptPoint {
    double x = 0;
    double y = 0;
};

struct ScriptCommand {
    ScriptCommandKind kind = ScriptCommandKind::Echo;
    int line = 0;          // 1-based line in the script file
    std::string source;    // the line as written, without its comment, for failure reports
    ScriptPoint from;      // tap point, drag start
    ScriptPoint to;        // drag end
    double seconds = 0;    // wait, advance, drag and pinch duration, wait-until timeout
    double amount = 0;     // wheel notches; pinch: finger distance at the start
    double amountEnd = 0;  // pinch: finger distance at the end (canvas units)
    std::string target;    // node path, text to find or type, key name, screenshot name, echo text
    std::string text;      // expected text of expect-text
    // The script file the line is in: an included file, or the script itself.
    std::string file;
    // Where that file was included, "main.txt:4" (nested: "setup.txt:2 < main.txt:4"); empty
    // in the script itself.
    std::string includedFrom;
};

struct Script {
    std::string name;  // file name or label, for reports
    std::vector<ScriptCommand> commands;
};

struct ScriptParseError {
    int line = 0;
    std::string source;
    std::string message;
    // As in ScriptCommand.
    std::string file;
    std::string includedFrom;
};

struct ScriptParseResult {
    Script script;
    std::vector<ScriptParseError> errors;  // every faulty line, not only the first
    bool ok() const { return errors.empty(); }
};

// Default drag duration and wait-until timeout when the script gives none.
inline constexpr double kScriptDefaultDragSeconds = 0.3;
inline constexpr double kScriptDefaultWaitTimeoutSeconds = 10.0;

// The interface canvas in reference units, the space script points are written in.
inline constexpr double kScriptCanvasWidth = 1080.0;
inline constexpr double kScriptCanvasHeight = 1920.0;

// Hands over the text of a script file that a script includes, by its path; nullopt when it
// cannot be read.
using ScriptFileReader = std::function<std::optional<std::string>(const std::string& path)>;

// `include FILE` plays the lines of FILE in its place; FILE is found beside the including
// script (joined to the folder of the including file's name) and read through `read`. Without
// a reader an include is an error, as are a file that cannot be read and a file that includes
// itself again on the way.
ScriptParseResult parseScript(std::string_view text, std::string name = "script",
                              const ScriptFileReader& read = {});

// Reads and parses a script file and the files it includes; a missing or unreadable script
// file is reported as an error on line 0.
ScriptParseResult loadScriptFile(const std::string& path);

// "90s", "30m", "8h", "2d", "250ms", "1.5s", "1h30m", or a bare number of seconds.
std::optional<double> parseScriptDuration(std::string_view text);

// One error a line: "demo.txt:12: tap 10: expected ... ", named after the file the line is in.
std::string formatScriptParseErrors(const ScriptParseResult& result);

}  // namespace catcorp
