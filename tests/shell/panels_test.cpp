// Panels follow the game events rather than being refreshed by hand, their subscriptions end
// with them, and a full-screen panel hands the camera back where it found it.

#include "shell_fixture.h"

#include "../support/quiet_backend.h"

#include <limits>

#include "platform/backend_client.h"
#include "platform/scene/image.h"
#include "shell/panel.h"

namespace catcorp::testing {
namespace {

TEST_F(ShellTest, TheTopBarFollowsCurrencyAndLevelEvents) {
    dialogs().show("PlayScreen");
    gm->events().emit(AccountLoaded{});
    const std::string coins = text("Canvas/Game/TopBar/CoinText");
    EXPECT_EQ(coins, "50K");

    gm->CoinAmount = 1234567;
    gm->DiaAmount = 7;
    EXPECT_EQ(text("Canvas/Game/TopBar/CoinText"), coins) << "nothing was said yet";
    gm->events().emit(CurrencyChanged{});
    EXPECT_EQ(text("Canvas/Game/TopBar/CoinText"), "1.235M");
    EXPECT_EQ(text("Canvas/Game/TopBar/DiaText"), "7");

    gm->CompanyLevel = 5;
    gm->events().emit(CompanyLevelUp{5});
    EXPECT_EQ(text("Canvas/Game/TopBar/CompanyLevelText"), "Lv.5");
    // The building shows a floor per level.
    EXPECT_TRUE(find("Building/Windows/Window5")->active());
    EXPECT_FALSE(find("Building/Windows/Window6")->active());
}

// No amount, however large or negative, and no level spills out of its box on the top bar.
TEST_F(ShellTest, TheTopBarKeepsEveryNumberInsideItsField) {
    dialogs().show("PlayScreen");
    const char* fields[] = {"CoinText", "DiaText", "CanText", "CompanyLevelText"};
    const struct {
        double coins;
        int diamonds;
        double cans;
        int level;
    } cases[] = {
        {1e308, 2147483647, 1e308, 30},
        {-1e308, std::numeric_limits<int>::min(), -12345678.9, std::numeric_limits<int>::min()},
        {-9999999, -999999, 9.87e92, -1},
    };
    for (const auto& c : cases) {
        gm->CoinAmount = c.coins;
        gm->DiaAmount = c.diamonds;
        gm->CanAmount = c.cans;
        gm->CompanyLevel = c.level;
        gm->events().emit(AccountLoaded{});
        for (const char* field : fields) {
            const std::string path = std::string("Canvas/Game/TopBar/") + field;
            Node* node = find(path);
            ASSERT_NE(node, nullptr) << path;
            Text* t = node->get<Text>();
            const float size = t->minFontSize() > 0 ? t->minFontSize() : t->fontSize();
            const Vec2 drawn = engine->textMeasurer().measure(t->resolved(&engine->localization()),
                                                              size, t->bold(), 0);
            EXPECT_LE(drawn.x, node->rectSize().x) << path << " reads " << text(path);
        }
    }
}

// A fake backend whose saves wait as long as the test says.
class WaitingSaves final : public QuietBackend {
  public:
    std::size_t pendingWrites() const override { return pending; }
    bool writesOffline() const override { return offline; }

    std::size_t pending = 0;
    bool offline = false;
};

TEST_F(ShellTest, TheTopBarSaysWhenSavesKeepWaiting) {
    WaitingSaves saves;
    gm->services().backend = &saves;
    dialogs().show("PlayScreen");
    const std::string mark = "Canvas/Game/TopBar/SaveMark";
    saves.pending = 2;
    play("wait 2s");
    EXPECT_FALSE(visible(mark)) << "a save on its way for a moment is not worth a word";
    play("wait 1.5s");
    EXPECT_TRUE(visible(mark));
    EXPECT_EQ(text(mark), "저장 중…");
    saves.offline = true;
    play("wait 0.1s");
    EXPECT_EQ(text(mark), "오프라인");
    saves.pending = 0;
    play("wait 0.1s");
    EXPECT_FALSE(visible(mark));
    gm->services().backend = nullptr;
}

int CountNamed(const Node& node, const std::string& name) {
    int n = node.name() == name ? 1 : 0;
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        n += CountNamed(*node.child(i), name);
    }
    return n;
}

// The hidden developer panel (and its invisible opener in the corner) exists only in a
// developer build; what players get has neither.
TEST_F(ShellTest, ThePlayersBuildHasNoDeveloperPanel) {
    const Node& canvas = engine->scene().canvasRoot();
    EXPECT_EQ(CountNamed(canvas, "DebugOpen"), CATCORP_GAME_HAS_DEVELOPER_PANEL);
    EXPECT_EQ(CountNamed(canvas, "DebugSetting"), CATCORP_GAME_HAS_DEVELOPER_PANEL);
    EXPECT_EQ(dialogs().open("DebugSetting"), CATCORP_GAME_HAS_DEVELOPER_PANEL == 1);
}

TEST_F(ShellTest, PanelSubscriptionsEndWithThePanels) {
    EXPECT_GT(gm->events().subscribers<CurrencyChanged>(), 0u);
    screens->Destroy();
    screens.reset();
    EXPECT_EQ(gm->events().subscribers<CurrencyChanged>(), 0u);
    EXPECT_EQ(gm->events().subscribers<AccountLoaded>(), 0u);
    // Nobody hears it, and nothing that is gone is called.
    gm->events().emit(CurrencyChanged{});
    screens = std::make_unique<GameScreens>(*engine);
}

class CoverPanel final : public Panel {
  public:
    explicit CoverPanel(PanelContext& context) : Panel(context, "Cover", PanelKind::FullScreen) {}
    void build(Node& parent) override { makeLayer(parent).add<Image>(); }
};

TEST_F(ShellTest, AFullScreenPanelMovesTheCameraAwayAndBack) {
    ASSERT_NE(dialogs().add(std::make_unique<CoverPanel>(dialogs().context())), nullptr);
    Camera& camera = engine->camera();
    camera.setPosition(Vec3{0.0f, -6.85f, -10.0f});
    ASSERT_TRUE(dialogs().open("Cover"));
    EXPECT_EQ(camera.position().x, DialogStack::kFullScreenCamera.x);
    EXPECT_EQ(camera.position().y, DialogStack::kFullScreenCamera.y);
    EXPECT_FLOAT_EQ(gm->y_position, -6.85f);
    // Not a dialog: the game is not modal behind a full-screen panel, and nothing pops.
    EXPECT_FALSE(gm->isModal);
    // Opened again while open, it keeps the way back it first remembered.
    ASSERT_TRUE(dialogs().open("Cover"));
    ASSERT_TRUE(dialogs().close("Cover"));
    EXPECT_FLOAT_EQ(camera.position().x, 0.0f);
    EXPECT_FLOAT_EQ(camera.position().y, -6.85f);
}

}  // namespace
}  // namespace catcorp::testing
