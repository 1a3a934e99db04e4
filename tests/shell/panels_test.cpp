// Panels follow the game events rather than being refreshed by hand, their subscriptions end
// with them, and a full-screen panel hands the camera back where it found it.

#include "shell_fixture.h"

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
