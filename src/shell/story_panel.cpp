/*
 * Builds all the story's panels up front, then pages by switching which one is active. The current
 * cut lives in the game manager, not here, and every move goes through ShowCut, which stores the
 * number and brings panel, caption, previous button and mark into line with it. The last Next and
 * Skip meet in End, which rewinds, closes and announces the end.
 */
#include "shell/story_panel.h"
#include "shell/sound_effect_player.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "story";
constexpr Color kCream = Color::rgb8(0xFF, 0xF6, 0xE9);

bool HasCaption(int panel) {
    return std::ranges::find(kStoryCaptionPanels, panel) != std::end(kStoryCaptionPanels);
}

}  // namespace

// The timer's callback captures this panel, so it must not outlive it.
StoryPanel::~StoryPanel() {
    ctx_.engine.loop().cancel(markTimer_);
}

void StoryPanel::build(Node& parent) {
    Node& layer = makeLayer(parent);
    // Covers the play screen and keeps its presses from reaching the office below.
    Image& cover = layer.add<Image>();
    cover.setColor(kCream);
    cover.setOpaque(true);

    for (int n = 1; n <= kStoryPanelCount; ++n) {
        const std::string name = "StoryCut" + std::to_string(n);
        Node& panel = ui::Fill(layer, name);
        Node& picture = ui::Place(panel, "Picture", {0.5f, 0.6f}, {960, 720});
        // Pictures are numbered by panel, not by cut: cuts 2 to 6 all show cut2.
        ui::Picture(picture, "Story/cut" + std::to_string(n));
        ui::PinToMiddle(picture, {0.5f, 0.6f});
        if (HasCaption(n)) {
            Node& box = ui::Place(panel, "CaptionBox", {0.5f, 0.3f}, {960, 300});
            ui::Picture(box, "Story/caption-box");
            ui::PinToMiddle(box, {0.5f, 0.3f});
            Text& caption = ui::Label(box, "Story" + std::to_string(n) + "Text", {0.5f, 0.5f},
                                      {840, 240}, "", 46, true);
            caption.setAutoSize(30);
            // Panels outside the caption table keep a null entry, which ShowCut tests before
            // writing.
            captions_[n - 1] = &caption;
        }
        if (n == kStoryMarkPanel) {
            // As a child of the picture, the mark moves and hides with it. ShowCut uses mark_
            // unchecked, so kStoryMarkPanel has to lie within 1..kStoryPanelCount.
            mark_ = &ui::Place(picture, "Exclamation", {0.833f, 0.74f}, {120, 200});
            ui::Picture(*mark_, "Story/exclamation").setRaycastTarget(false);
        }
        panel.setActive(false);
        panels_[n - 1] = &panel;
    }

    // The buttons keep to the safe area's edges on every phone shape; the pictures stay in the
    // middle.
    Node& skip = ui::MakeButton(layer, "SkipBtn", {0.86f, 0.94f}, {240, 100}, "Common/btn-bg02",
                                "btn_skip", [this] { Skip(); })
                     .node();
    ui::PinToSafeArea(skip, {0.86f, 0.94f});
    previous_ = &ui::MakeButton(layer, "PrevBtn", {0.27f, 0.12f}, {400, 140}, "Common/btn-bg02",
                                "btn_prev", [this] { Previous(); })
                     .node();
    ui::PinToSafeArea(*previous_, {0.27f, 0.12f});
    Node& next = ui::MakeButton(layer, "NextBtn", {0.73f, 0.12f}, {400, 140}, "Common/btn-bg01",
                                "btn_next", [this] { Next(); })
                     .node();
    ui::PinToSafeArea(next, {0.73f, 0.12f});

    // The story starts at its first cut with every new scene.
    ctx_.gm.ActiveStoryCutNo = 1;
    // Comes last because ShowCut needs the panels, the previous button and the mark in place.
    ShowCut(1);
}

void StoryPanel::refresh() {
    ShowCut(ctx_.gm.ActiveStoryCutNo);
}

void StoryPanel::ShowCut(int no) {
    // The stored number can be set from outside this panel, so it is checked before it indexes the
    // table.
    if (no < 1 || no > kStoryCutCount) {
        logWarning(kLog, "no cut " + std::to_string(no) + "; the story starts again");
        no = 1;
    }
    ctx_.gm.ActiveStoryCutNo = no;
    // Cuts and panels count from 1, the arrays from 0. Cut 8 reads kStoryCuts[7], which names
    // panel 4: panels_[3] is shown, captions_[3] is null and the mark's wait begins.
    const StoryCut& cut = kStoryCuts[no - 1];
    for (int n = 1; n <= kStoryPanelCount; ++n) {
        panels_[n - 1]->setActive(n == cut.panel);
    }
    if (Text* caption = captions_[cut.panel - 1]) {
        caption->setKey(std::string(cut.captionKey));
    }
    previous_->setActive(no > 1);

    // The mark comes a moment after its panel does, every time the panel is shown, also
    // when paging back to it; a wait begun on an earlier visit must not cut that moment short.
    MainLoop& loop = ctx_.engine.loop();
    loop.cancel(markTimer_);
    markTimer_ = {};
    // Hidden on every change of cut, so paging from cut 9 back to 8 starts without the mark and
    // waits the full 0.5 s again.
    mark_->setActive(false);
    if (cut.panel == kStoryMarkPanel) {
        markTimer_ = loop.after(kStoryMarkDelaySeconds, [this] { mark_->setActive(true); });
    }
}

void StoryPanel::Next() {
    ctx_.gm.SoundEffectPlayer_->ClickOPen();
    ctx_.dialogs.BtnClickBlock();
    // On cut 16 there is no next one, so the same button ends the story.
    if (ctx_.gm.ActiveStoryCutNo >= kStoryCutCount) {
        End();
        return;
    }
    ShowCut(ctx_.gm.ActiveStoryCutNo + 1);
}

void StoryPanel::Previous() {
    ctx_.gm.SoundEffectPlayer_->ClickOPen();
    ctx_.dialogs.BtnClickBlock();
    // The previous button is hidden on cut 1; this also holds for a direct call, which would
    // otherwise ask for cut 0 and log a warning.
    if (ctx_.gm.ActiveStoryCutNo <= 1) {
        return;
    }
    ShowCut(ctx_.gm.ActiveStoryCutNo - 1);
}

void StoryPanel::Skip() {
    End();
}

void StoryPanel::End() {
    // Rewinding first also cancels a mark still waiting, and a later refresh starts from cut 1.
    // The event goes out last, after the close has been asked for.
    ShowCut(1);
    ctx_.dialogs.close(kName);
    ctx_.gm.events().emit(StoryEnded{});
}

}  // namespace catcorp
