#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/script/script.h"

namespace catcorp {

class Engine;
class Node;

enum class ScriptStatus { Running, Passed, Failed };

// Why a run stopped: the script line, what went wrong, and what the player could see.
struct ScriptFailure {
    std::string scriptName;    // the file of the line: an included file, or the script
    std::string includedFrom;  // as in ScriptCommand
    int line = 0;
    std::string source;
    std::string message;
    std::vector<std::string> visibleTexts;

    // "demo.txt:12: expect-seen \"확인\"\n    message\n    visible texts: \"a\", \"b\"\n", with an
    // "included from main.txt:4" line after the message for a line of an included file.
    std::string describe() const;
};

struct ScriptPlayerOptions {
    // Where `screenshot NAME` writes NAME.png; empty = screenshots are skipped (and logged).
    std::filesystem::path screenshotDir;
};

// Plays a script against a running engine, as a player would: input goes in through the
// engine's Input (the same events the window produces), time through the frames and the
// ManualClock, screenshots through the attached Display, and checks read the scene.
//
// The host calls update(dt) once per frame, just BEFORE engine.frame(dt), with the same dt:
//
//     while (player.update(dt) == ScriptStatus::Running) engine.frame(dt);
//
// Checks therefore see the scene as the previous frame left it, and input pushed now is
// handled by the frame about to run. A command that needs frames (a tap, a drag, a wait)
// keeps the player on its line until they have run; checks, clock jumps and screenshots that
// follow run at once in the same update.
class ScriptPlayer {
  public:
    ScriptPlayer(Script script, Engine& engine, ScriptPlayerOptions options = {});

    ScriptStatus update(double dt);
    // Stops the run as failed at the current line (the host gives up: too many frames, the
    // window closed). Does nothing once the run has ended.
    void abort(std::string message);

    ScriptStatus status() const { return status_; }
    // Set once the status is Failed.
    const ScriptFailure& failure() const { return failure_; }
    const Script& script() const { return script_; }
    // Index of the command being played (the number of commands when done).
    std::size_t position() const { return next_; }
    // Screenshots written so far, in order.
    const std::vector<std::filesystem::path>& screenshots() const { return screenshots_; }

  private:
    enum class Step { Done, NeedsFrame };
    Step run(const ScriptCommand& command, double dt);
    Step tapAt(Vec2 screen, const Node* meant, const ScriptCommand& command);
    Step drag(const ScriptCommand& command, double dt);
    Step pinch(const ScriptCommand& command, double dt);
    Step waitFor(const ScriptCommand& command, double dt, bool reached, const std::string& what);
    Step takeScreenshot(const ScriptCommand& command);
    Step fail(const ScriptCommand& command, std::string message);
    // The file a command's line is in, for reports.
    const std::string& fileOf(const ScriptCommand& command) const;
    Vec2 canvasPointToScreen(ScriptPoint point) const;
    std::vector<std::string> visibleTextStrings() const;
    bool textSeen(const std::string& text) const;
    Node* findNode(const std::string& path) const;

    Script script_;
    Engine& engine_;
    ScriptPlayerOptions options_;
    ScriptStatus status_ = ScriptStatus::Running;
    ScriptFailure failure_;
    std::vector<std::filesystem::path> screenshots_;
    std::size_t next_ = 0;

    // State of the command in progress.
    bool started_ = false;
    int phase_ = 0;
    double elapsed_ = 0;
    Vec2 from_;
    Vec2 to_;
};

// Runs a script to its end against an engine with nothing else driving it (tests, tools):
// update, frame, repeat, at a fixed frame length. Gives up (Failed) after `maxFrames`.
ScriptStatus playScript(ScriptPlayer& player, Engine& engine, double dt = 1.0 / 60.0,
                        std::size_t maxFrames = 1'000'000);

}  // namespace catcorp
