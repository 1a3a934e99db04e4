#include "shell/play_screen.h"

#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "economy/building_view.h"
#include "economy/collect_button.h"
#include "gacha/free_draw_button.h"
#include "platform/engine.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/button_click.h"
#include "shell/dialog_stack.h"
#include "shell/top_bar.h"

namespace catcorp {

PlayScreen::PlayScreen(PanelContext& context) : Panel(context, kName, PanelKind::Layer) {}

PlayScreen::~PlayScreen() = default;

void PlayScreen::build(Node& parent) {
    // The play screen's parts sit right on the interface root (Canvas/Game/CollectBtn), where
    // the other screens look for them.
    topBar_ = std::make_unique<TopBar>(ctx_.gm, ctx_.engine.loop(), parent);
    nodes_.push_back(&topBar_->node());
    for (const PlayButton& b : kPlayButtons) {
        Button& button =
            ui::MakeButton(parent, std::string(b.name), b.anchor, b.size, std::string(b.picture),
                           std::string(b.labelKey), [this, action = b.action] { press(action); });
        Node* labelNode = button.node().findDescendant("Label");
        if (Text* t = labelNode != nullptr ? labelNode->get<Text>() : nullptr) {
            // One line: a long word ("Mini-game", "ミニゲーム") must not break in two.
            t->setWrap(false);
            t->setAutoSize(24);
            if (b.picture == kRoundButton) {
                // Clear of the round button's curved sides, at the row's one size.
                labelNode->setSize({-kRoundLabelMargin, 0});
                roundLabels_.push_back({b.anchor.y, b.size.x - kRoundLabelMargin, t});
            }
        }
        // The corner buttons keep to the corners of a taller or wider screen.
        ui::PinToSafeArea(button.node(), b.anchor);
        if (b.action == PlayAction::Zoom) {
            zoomPicture_ = button.node().get<Image>();
        }
        if (b.action == PlayAction::Collect) {
            coin_ = &AttachCoin(ctx_, button);
        }
        nodes_.push_back(&button.node());
    }
    SizeRoundLabels();
    setShown(false);
}

void PlayScreen::SizeRoundLabels() {
    // The buttons of a row read as a set only at one size: the largest at which every label
    // of the row fits its button in every language, so a switch of language moves nothing.
    const Localization& lang = ctx_.engine.localization();
    const TextMeasurer& measure = ctx_.engine.textMeasurer();
    for (const RoundLabel& row : roundLabels_) {
        float size = kRoundLabelSize;
        for (const RoundLabel& other : roundLabels_) {
            if (other.row != row.row) {
                continue;
            }
            for (Language l : kAllLanguages) {
                const std::string text = lang.text(l, other.text->source());
                while (size > kRoundLabelSmallest &&
                       measure.measure(text, size, true, 0).x > other.width) {
                    size -= 1.0f;
                }
            }
        }
        row.text->setFontSize(size);
        row.text->setAutoSize(0);
    }
}

void PlayScreen::setShown(bool shown) {
    shown_ = shown;
    for (Node* node : nodes_) {
        node->setActive(shown);
    }
    // The free draw's button goes with the play screen, and shows only while its draw is ready.
    if (auto* freeDraw = ctx_.dialogs.get<FreeDrawButton>(FreeDrawButton::kName)) {
        freeDraw->setShown(shown);
    }
}

void PlayScreen::refresh() {
    topBar_->refresh();
    // A cool-down rebuilt after a start or a resume greys the button at once.
    coin_->update(0);
    zoomPicture_->setResource(ctx_.gm.CameraCondition == 0 ? "Common/btn-screen03"
                                                           : "Common/btn-screen01");
}

void PlayScreen::press(PlayAction action) {
    switch (action) {
        case PlayAction::Menu:
            ctx_.buttons.MenuBtnClick();
            break;
        case PlayAction::Zoom:
            ctx_.buttons.ZoomBtnClick();
            refresh();
            break;
        case PlayAction::Collect:
            coin_->Calculate();
            break;
        case PlayAction::Shop:
            ctx_.buttons.ShopClick();
            break;
        // The mini-game's screens come with their own feature; until then its button is shown
        // but does nothing.
        case PlayAction::MiniGame:
            break;
    }
}

}  // namespace catcorp
