#include "platform/script/script_player.h"

#include <algorithm>
#include <system_error>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/button.h"
#include "platform/scene/input_field.h"
#include "platform/scene/scroll_view.h"
#include "platform/scene/text.h"

namespace catcorp {
namespace {

// Floating-point slack when summing frame lengths against a wait.
constexpr double kTimeSlack = 1e-9;

// A text as a script would write it: in quotes, its quotes, backslashes and line breaks
// escaped, so that a report stays one line per text.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

bool isInside(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n != nullptr; n = n->parent()) {
        if (n == ancestor) {
            return true;
        }
    }
    return false;
}

// The text a node shows: its own Text, or the first Text below it (a button's label).
const Text* textOf(const Node& node) {
    if (const auto* own = node.get<Text>()) {
        return own;
    }
    for (const auto& child : node.children()) {
        if (const Text* found = textOf(*child)) {
            return found;
        }
    }
    return nullptr;
}

std::string formatSeconds(double seconds) {
    std::string out = std::to_string(seconds);
    out.erase(out.find_last_not_of('0') + 1);
    if (!out.empty() && out.back() == '.') {
        out.pop_back();
    }
    return out + " s";
}

}  // namespace

std::string ScriptFailure::describe() const {
    std::string out = scriptName + ":" + std::to_string(line) + ": " + source + "\n    " + message;
    if (!includedFrom.empty()) {
        out += "\n    included from " + includedFrom;
    }
    out += "\n    visible texts: ";
    if (visibleTexts.empty()) {
        out += "(none)";
    }
    for (std::size_t i = 0; i < visibleTexts.size(); ++i) {
        out += (i == 0 ? "" : ", ") + quoted(visibleTexts[i]);
    }
    return out + "\n";
}

ScriptPlayer::ScriptPlayer(Script script, Engine& engine, ScriptPlayerOptions options)
    : script_(std::move(script)), engine_(engine), options_(std::move(options)) {}

ScriptStatus ScriptPlayer::update(double dt) {
    // Until the engine has run a frame it does not know the window's size, so canvas points
    // could not be placed on screen: let the first frame run before the first command.
    if (status_ == ScriptStatus::Running && engine_.loop().frameCount() == 0) {
        return status_;
    }
    while (status_ == ScriptStatus::Running && next_ < script_.commands.size()) {
        const ScriptCommand& command = script_.commands[next_];
        if (!started_) {
            // What is typed may be a password: the log names the command, not the text.
            const std::string shown =
                command.kind == ScriptCommandKind::Type
                    ? "type (" + std::to_string(command.target.size()) + " bytes)"
                    : command.source;
            logDebug("script", fileOf(command) + ":" + std::to_string(command.line) + ": " + shown);
            started_ = true;
        }
        if (run(command, dt) == Step::NeedsFrame || status_ != ScriptStatus::Running) {
            return status_;
        }
        ++next_;
        started_ = false;
        phase_ = 0;
        elapsed_ = 0;
    }
    if (status_ == ScriptStatus::Running) {
        status_ = ScriptStatus::Passed;
        logInfo("script", script_.name + ": all " + std::to_string(script_.commands.size()) +
                              " commands passed");
    }
    return status_;
}

void ScriptPlayer::abort(std::string message) {
    if (status_ != ScriptStatus::Running) {
        return;
    }
    if (next_ < script_.commands.size()) {
        fail(script_.commands[next_], std::move(message));
    } else {
        ScriptCommand end;
        end.source = "(end of script)";
        fail(end, std::move(message));
    }
}

ScriptPlayer::Step ScriptPlayer::run(const ScriptCommand& command, double dt) {
    Scene& scene = engine_.scene();
    switch (command.kind) {
        case ScriptCommandKind::Tap:
            return tapAt(canvasPointToScreen(command.from), nullptr, command);

        case ScriptCommandKind::TapNode: {
            if (phase_ > 0) {
                return tapAt(from_, nullptr, command);
            }
            Node* node = findNode(command.target);
            if (node == nullptr) {
                return fail(command, "there is no node " + command.target);
            }
            if (!scene.isVisible(*node)) {
                return fail(command, command.target + " is not visible");
            }
            // Only the part of it that shows: inside the window and inside the scroll lists
            // around it (a row half scrolled out is tapped on its visible half).
            Rect rect = intersect(scene.screenRectOf(*node), scene.canvas().viewport());
            for (const Node* p = node->parent(); p != nullptr; p = p->parent()) {
                if (p->isUI() && p->get<ScrollView>() != nullptr) {
                    rect = intersect(rect, scene.screenRectOf(*p));
                }
            }
            if (rect.empty()) {
                return fail(command, command.target + " has no area on screen to tap");
            }
            return tapAt(rect.center(), node, command);
        }

        case ScriptCommandKind::TapText: {
            if (phase_ > 0) {
                return tapAt(from_, nullptr, command);
            }
            // A text that reads exactly what the tester wrote beats one that only contains it;
            // among equals the one drawn last (on top) wins.
            const VisibleText* exact = nullptr;
            const VisibleText* partial = nullptr;
            const auto texts = scene.visibleTexts();
            for (const auto& seen : texts) {
                if (seen.text == command.target) {
                    exact = &seen;
                } else if (seen.text.find(command.target) != std::string::npos) {
                    partial = &seen;
                }
            }
            const VisibleText* pick = exact != nullptr ? exact : partial;
            if (pick == nullptr || pick->node == nullptr) {
                return fail(command, "no visible text reads " + quoted(command.target));
            }
            Rect rect = intersect(pick->screenRect, scene.canvas().viewport());
            Node* target = const_cast<Node*>(pick->node);
            if (auto* button = pick->node->getInParents<Button>()) {
                target = &button->node();
                Rect inButton = intersect(rect, scene.screenRectOf(*target));
                if (!inButton.empty()) {
                    rect = inButton;
                }
            }
            if (rect.empty()) {
                return fail(command, quoted(command.target) + " has no area on screen to tap");
            }
            return tapAt(rect.center(), target, command);
        }

        case ScriptCommandKind::Drag:
            return drag(command, dt);

        case ScriptCommandKind::Back:
            if (phase_ == 0) {
                engine_.input().push(BackKeyEvent{});
                phase_ = 1;
                return Step::NeedsFrame;
            }
            return Step::Done;

        case ScriptCommandKind::Type:
        case ScriptCommandKind::Key: {
            if (phase_ > 0) {
                return Step::Done;
            }
            // A tester can only type into a field that has the focus: say so instead of
            // letting the text vanish.
            if (scene.focusedField() == nullptr) {
                return fail(command, "no text field has the focus (tap one first)");
            }
            if (command.kind == ScriptCommandKind::Type) {
                engine_.input().push(TextInputEvent{command.target});
            } else {
                const EditKey key = command.target == "enter"       ? EditKey::Enter
                                    : command.target == "backspace" ? EditKey::Backspace
                                                                    : EditKey::Tab;
                engine_.input().push(EditKeyEvent{key, false});
            }
            phase_ = 1;
            return Step::NeedsFrame;
        }

        case ScriptCommandKind::Wheel:
            if (phase_ == 0) {
                engine_.input().push(WheelEvent{static_cast<float>(command.amount),
                                                canvasPointToScreen(command.from)});
                phase_ = 1;
                return Step::NeedsFrame;
            }
            return Step::Done;

        case ScriptCommandKind::Pinch:
            return pinch(command, dt);

        case ScriptCommandKind::Wait:
            if (elapsed_ + kTimeSlack >= command.seconds) {
                return Step::Done;
            }
            elapsed_ += dt;
            return Step::NeedsFrame;

        case ScriptCommandKind::WaitUntilSeen:
            return waitFor(command, dt, textSeen(command.target),
                           "the text " + quoted(command.target) + " did not appear");

        case ScriptCommandKind::WaitUntilVisible: {
            Node* node = findNode(command.target);
            return waitFor(command, dt, node != nullptr && scene.isVisible(*node),
                           command.target + " did not appear");
        }

        case ScriptCommandKind::WaitUntilHidden: {
            Node* node = findNode(command.target);
            return waitFor(command, dt, node == nullptr || !scene.isVisible(*node),
                           command.target + " did not go away");
        }

        case ScriptCommandKind::Advance: {
            ManualClock* clock = engine_.manualClock();
            if (clock == nullptr) {
                return fail(command,
                            "the game runs on the device clock, which a script cannot move "
                            "(run headless, or give the engine a manual clock)");
            }
            clock->advanceSeconds(command.seconds);
            logInfo("script", "clock advanced by " + formatSeconds(command.seconds));
            return Step::Done;
        }

        case ScriptCommandKind::ExpectVisible: {
            Node* node = findNode(command.target);
            if (node == nullptr) {
                return fail(command, "there is no node " + command.target);
            }
            if (!scene.isVisible(*node)) {
                return fail(command, command.target + " exists but is not visible");
            }
            return Step::Done;
        }

        case ScriptCommandKind::ExpectHidden: {
            Node* node = findNode(command.target);
            if (node != nullptr && scene.isVisible(*node)) {
                return fail(command, command.target + " is visible");
            }
            return Step::Done;
        }

        case ScriptCommandKind::ExpectText: {
            Node* node = findNode(command.target);
            if (node == nullptr) {
                return fail(command, "there is no node " + command.target);
            }
            const Text* text = textOf(*node);
            if (text == nullptr) {
                return fail(command, command.target + " has no text");
            }
            const std::string& shown = text->resolved(scene.localization());
            if (shown != command.text) {
                return fail(command, command.target + " reads " + quoted(shown) + ", expected " +
                                         quoted(command.text));
            }
            return Step::Done;
        }

        case ScriptCommandKind::ExpectSeen:
            if (!textSeen(command.target)) {
                return fail(command, "no visible text reads " + quoted(command.target));
            }
            return Step::Done;

        case ScriptCommandKind::ExpectNotSeen:
            if (textSeen(command.target)) {
                return fail(command, quoted(command.target) + " is visible");
            }
            return Step::Done;

        case ScriptCommandKind::Screenshot:
            return takeScreenshot(command);

        case ScriptCommandKind::Echo:
            logInfo("script", command.target);
            return Step::Done;
    }
    return Step::Done;
}

// A tap is a press in one frame and a release in the next, at the same point. Before pressing,
// it checks that the button meant is the one the pointer would hit: a tester cannot tap a
// button hidden under a dialog either.
ScriptPlayer::Step ScriptPlayer::tapAt(Vec2 screen, const Node* meant,
                                       const ScriptCommand& command) {
    Input& input = engine_.input();
    switch (phase_) {
        case 0: {
            const Button* button = meant != nullptr ? meant->getInParents<Button>() : nullptr;
            if (button != nullptr && meant->isUI()) {
                const Node* hit = engine_.scene().raycastUI(screen);
                if (hit == nullptr) {
                    return fail(command, "the button " + button->node().path() +
                                             " has nothing the pointer can hit");
                }
                if (!isInside(hit, &button->node())) {
                    return fail(command, "the button " + button->node().path() + " is covered by " +
                                             hit->path());
                }
            }
            from_ = screen;
            input.push(PointerEvent{0, TouchPhase::Began, screen, PointerSource::Touch});
            phase_ = 1;
            return Step::NeedsFrame;
        }
        case 1:
            input.push(PointerEvent{0, TouchPhase::Ended, from_, PointerSource::Touch});
            phase_ = 2;
            return Step::NeedsFrame;
        default:
            return Step::Done;
    }
}

// Press at the start, one move a frame along the line for the drag's duration, release at the
// end: a scroll view measures the speed of the last moves and carries on with its inertia.
ScriptPlayer::Step ScriptPlayer::drag(const ScriptCommand& command, double dt) {
    Input& input = engine_.input();
    switch (phase_) {
        case 0:
            from_ = canvasPointToScreen(command.from);
            to_ = canvasPointToScreen(command.to);
            input.push(PointerEvent{0, TouchPhase::Began, from_, PointerSource::Touch});
            phase_ = 1;
            return Step::NeedsFrame;
        case 1: {
            elapsed_ += dt;
            const double t = command.seconds <= 0 ? 1.0 : std::min(1.0, elapsed_ / command.seconds);
            const Vec2 at = from_ + (to_ - from_) * static_cast<float>(t);
            input.push(PointerEvent{0, TouchPhase::Moved, at, PointerSource::Touch});
            if (t + kTimeSlack >= 1.0) {
                phase_ = 2;
            }
            return Step::NeedsFrame;
        }
        case 2:
            input.push(PointerEvent{0, TouchPhase::Ended, to_, PointerSource::Touch});
            phase_ = 3;
            return Step::NeedsFrame;
        default:
            return Step::Done;
    }
}

// Two fingers on a horizontal line through the centre, their distance going from `amount` to
// `amountEnd` canvas units: both press, move a step a frame, and lift together.
ScriptPlayer::Step ScriptPlayer::pinch(const ScriptCommand& command, double dt) {
    Input& input = engine_.input();
    const Vec2 centre = canvasPointToScreen(command.from);
    const float pixelsPerUnit = engine_.scene().canvas().scale();
    auto fingers = [&](double distance, TouchPhase phase) {
        const Vec2 half{static_cast<float>(distance) * pixelsPerUnit * 0.5f, 0.0f};
        input.push(PointerEvent{0, phase, centre - half, PointerSource::Touch});
        input.push(PointerEvent{1, phase, centre + half, PointerSource::Touch});
    };
    switch (phase_) {
        case 0:
            fingers(command.amount, TouchPhase::Began);
            phase_ = 1;
            return Step::NeedsFrame;
        case 1: {
            elapsed_ += dt;
            const double t = command.seconds <= 0 ? 1.0 : std::min(1.0, elapsed_ / command.seconds);
            fingers(command.amount + (command.amountEnd - command.amount) * t, TouchPhase::Moved);
            if (t + kTimeSlack >= 1.0) {
                phase_ = 2;
            }
            return Step::NeedsFrame;
        }
        case 2:
            fingers(command.amountEnd, TouchPhase::Ended);
            phase_ = 3;
            return Step::NeedsFrame;
        default:
            return Step::Done;
    }
}

ScriptPlayer::Step ScriptPlayer::waitFor(const ScriptCommand& command, double dt, bool reached,
                                         const std::string& what) {
    if (reached) {
        return Step::Done;
    }
    if (elapsed_ + kTimeSlack >= command.seconds) {
        return fail(command, what + " within " + formatSeconds(command.seconds) + " of game time");
    }
    elapsed_ += dt;
    return Step::NeedsFrame;
}

ScriptPlayer::Step ScriptPlayer::takeScreenshot(const ScriptCommand& command) {
    Display* display = engine_.display();
    if (display == nullptr) {
        return fail(command, "there is no display to take a screenshot from");
    }
    if (options_.screenshotDir.empty()) {
        logInfo("script", "no screenshot folder given: " + command.target + " skipped");
        return Step::Done;
    }
    // The picture must show what the checks see: if the last frame left something undrawn
    // (or nothing was drawn yet), let one frame draw it first.
    if (phase_ == 0 && (engine_.framesDrawn() == 0 || engine_.needsRedraw())) {
        engine_.requestRedraw();
        phase_ = 1;
        return Step::NeedsFrame;
    }
    std::error_code ec;
    std::filesystem::create_directories(options_.screenshotDir, ec);
    if (ec) {
        return fail(command, "cannot create the screenshot folder " +
                                 options_.screenshotDir.string() + ": " + ec.message());
    }
    std::string name = command.target;
    if (name.size() < 4 || name.substr(name.size() - 4) != ".png") {
        name += ".png";
    }
    const std::filesystem::path file = options_.screenshotDir / name;
    std::string error = display->screenshot(file);
    if (!error.empty()) {
        return fail(command, "the screenshot " + file.string() + " failed: " + error);
    }
    screenshots_.push_back(file);
    logInfo("script", "screenshot " + file.string());
    return Step::Done;
}

ScriptPlayer::Step ScriptPlayer::fail(const ScriptCommand& command, std::string message) {
    failure_.scriptName = fileOf(command);
    failure_.includedFrom = command.includedFrom;
    failure_.line = command.line;
    failure_.source = command.source;
    failure_.message = std::move(message);
    failure_.visibleTexts = visibleTextStrings();
    status_ = ScriptStatus::Failed;
    // Not logged here: the failure is the player's result, and whoever runs the script reports
    // it once (the catcorp program on stderr, a test in its assertion).
    return Step::Done;
}

const std::string& ScriptPlayer::fileOf(const ScriptCommand& command) const {
    return command.file.empty() ? script_.name : command.file;
}

Vec2 ScriptPlayer::canvasPointToScreen(ScriptPoint point) const {
    // Scripts count y down from the top, as a screenshot reads; the canvas counts it up. A
    // point is on the reference 1080 x 1920 area in the middle of the canvas, so "540 960" is
    // the middle of the screen whatever its shape.
    const Canvas& canvas = engine_.scene().canvas();
    const Rect reference = canvas.referenceRect();
    const Vec2 at{reference.x + static_cast<float>(point.x),
                  reference.y + static_cast<float>(kScriptCanvasHeight - point.y)};
    return canvas.canvasToScreen(at);
}

std::vector<std::string> ScriptPlayer::visibleTextStrings() const {
    std::vector<std::string> out;
    for (const auto& seen : engine_.scene().visibleTexts()) {
        if (!seen.text.empty()) {
            out.push_back(seen.text);
        }
    }
    return out;
}

bool ScriptPlayer::textSeen(const std::string& text) const {
    for (const auto& seen : engine_.scene().visibleTexts()) {
        if (seen.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

Node* ScriptPlayer::findNode(const std::string& path) const {
    return engine_.scene().find(path);
}

ScriptStatus playScript(ScriptPlayer& player, Engine& engine, double dt, std::size_t maxFrames) {
    for (std::size_t frame = 0; frame < maxFrames; ++frame) {
        if (player.update(dt) != ScriptStatus::Running) {
            return player.status();
        }
        engine.frame(dt);
    }
    player.abort("the script did not finish within " + std::to_string(maxFrames) + " frames");
    return player.status();
}

}  // namespace catcorp
