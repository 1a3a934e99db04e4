/*
 * Gives each test its own engine, silent audio, screens, preferences, game manager and login,
 * wired together in the constructor and freed in reverse in the destructor. A test acts through
 * play(), which parses script lines and runs them against the engine in steps of kFrame. It then
 * reads the outcome from the scene with find(), visible() and text(), from the dialog stack, or
 * from the recorded audio calls with effects(). The objects hold pointers and references to one
 * another, so both orders matter.
 */
#pragma once

// The game's screens over a bare engine on a manual clock, with the game's state and its login
// road but no backend: what the panels and the dialog stack do, seen as a player sees them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/engine_ports.h"
#include "core/game_manager.h"
#include "core/server_login.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "platform/script/script.h"
#include "platform/script/script_player.h"
#include "shell/dialog_stack.h"
#include "shell/game_screens.h"

namespace catcorp::testing {

class ShellTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    ShellTest() {
        // The random suffix keeps test processes that run side by side out of each other's data
        // directory.
        dir_ = std::filesystem::temp_directory_path() /
               ("catcorp-shell-" + std::to_string(std::random_device{}()));
        EngineConfig config;
        config.dataDir = dir_;
        config.language = Language::Korean;
        config.clock = std::make_unique<ManualClock>();
        engine = std::make_unique<Engine>(std::move(config));
        auto silent = std::make_unique<SilentAudioOutput>();
        // The plain pointer is taken before the move, because afterwards the engine owns the
        // output and silent is empty.
        audio = silent.get();
        engine->attachAudio(std::move(silent));
        screens = std::make_unique<GameScreens>(*engine);
        prefs = std::make_unique<EnginePreferences>(engine->preferences());
        GameServices services;
        services.view = screens.get();
        services.prefs = prefs.get();
        services.clock = &engine->clock();
        services.audio = audio;
        services.loop = &engine->loop();
        gm = std::make_unique<GameManager>(services);
        login = std::make_unique<ServerLogin>(*gm, engine->loop());
        gm->ServerLoginScript = login.get();
        screens->Build(*gm, *login);
        engine->frame(kFrame);
    }

    ~ShellTest() override {
        // The screens were built on the manager and the login, so they are torn down while both
        // still exist.
        screens->Destroy();
        login.reset();
        gm.reset();
        prefs.reset();
        screens.reset();
        engine.reset();
        // With an error code remove_all reports a failure instead of throwing, which in a
        // destructor would end the whole run.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    DialogStack& dialogs() { return screens->dialogs(); }
    Node* find(const std::string& path) { return engine->scene().find(path); }
    bool visible(const std::string& path) {
        Node* node = find(path);
        return node != nullptr && engine->scene().isVisible(*node);
    }
    std::string text(const std::string& path) {
        Node* node = find(path);
        Text* t = node != nullptr ? node->get<Text>() : nullptr;
        // A missing node or one without text gives a message with the path, so a failed comparison
        // says where it looked.
        return t != nullptr ? t->resolved(&engine->localization()) : "(no text at " + path + ")";
    }
    // Plays a script as the player would (taps through the input, waits on the game clock).
    void play(const std::string& lines) {
        auto parsed = parseScript(lines, "shell-test.txt");
        // An ASSERT here leaves only play(), so after a bad script the test body carries on with
        // the failure recorded.
        ASSERT_TRUE(parsed.ok()) << formatScriptParseErrors(parsed);
        ScriptPlayer player(std::move(parsed.script), *engine);
        ScriptStatus status = playScript(player, *engine, kFrame, 100'000);
        ASSERT_EQ(status, ScriptStatus::Passed) << player.failure().describe();
    }
    int effects(const std::string& clip) const {
        int n = 0;
        for (const auto& call : audio->calls()) {
            n += call.what == "effect" && call.name == clip ? 1 : 0;
        }
        return n;
    }

    std::filesystem::path dir_;
    std::unique_ptr<Engine> engine;
    SilentAudioOutput* audio = nullptr;
    std::unique_ptr<GameScreens> screens;
    // The game's stored preferences are the engine's.
    std::unique_ptr<EnginePreferences> prefs;
    std::unique_ptr<GameManager> gm;
    std::unique_ptr<ServerLogin> login;
};

}  // namespace catcorp::testing
