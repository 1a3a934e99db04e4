/*
 * Lays out the consent dialog and keeps its look in step with the consent flags. Presses go to
 * ServerLogin, and nothing here changes a tick directly: refresh reads the flags back from the
 * GameManager and redraws both marks and the start button. It uses pointers that build stores, so
 * build must run first.
 */
#include "core/terms_dialog.h"

#include <functional>
#include <string>

#include "core/game_manager.h"
#include "core/server_login.h"
#include "core/terms_text_dialog.h"
#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {

void TermsDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {940, 1060});
    ui::Label(box, "Title", {0.5f, 0.9f}, {820, 90}, "terms_title", 48).setBold(true);
    ui::Label(box, "Body", {0.5f, 0.7f}, {820, 280}, "terms_body", 32).setAutoSize(24);
    // Makes one consent line and returns the check button's picture, which refresh later swaps.
    // The box and its caption get the same `tick`, so either press has the same effect. Rows at
    // 0.46 and 0.31 of a 1060-high box sit 159 units apart, leaving 49 between captions 110 high.
    auto row = [&](const std::string& name, float y, const std::string& key,
                   const std::string& titleKey, const std::string& textKey,
                   std::function<void()> tick) {
        Button& check = ui::MakeButton(box, name + "Check", {0.13f, y}, {96, 96},
                                       "Common/checkbox-none", "", tick);
        // Read from the box onwards, as a check box's caption is; a tap on it ticks the box.
        Text& label = ui::Label(box, name + "Label", {0.475f, y}, {520, 110}, key, 34);
        label.setAlignment(HAlign::Left);
        label.setAutoSize(24);
        label.setRaycastTarget(true);
        label.node().add<Button>(tick).setTargetGraphic(&label);
        ui::MakeButton(box, name + "ViewBtn", {0.86f, y}, {170, 96}, "Common/btn-bg01",
                       "terms_view", [this, titleKey, textKey] { showText(titleKey, textKey); });
        return check.node().get<Image>();
    };
    ServerLogin& login = ctx_.login;
    // The handlers capture the ServerLogin itself through the reference, not the local name, so
    // they stay valid after build returns.
    privacyMark_ = row("Privacy", 0.46f, "terms_privacy", "terms_privacy_title",
                       "terms_privacy_text", [&login] { login.PrivacyAgree(); });
    termsMark_ = row("Terms", 0.31f, "terms_use", "terms_use_title", "terms_use_text",
                     [&login] { login.TermsAgree(); });
    confirm_ = &ui::MakeButton(box, "ConfirmBtn", {0.5f, 0.125f}, {420, 140}, "Common/btn-bg02",
                               "terms_confirm", [&login] { login.TermsModalClose(); });
    // The grey face says it all: no fading on top of it.
    confirm_->disabledTint = Color::white();
}

void TermsDialog::showText(const std::string& titleKey, const std::string& textKey) {
    // The text is set before opening, as TermsTextDialog requires; if that panel isn't found, the
    // press does nothing.
    if (auto* text = ctx_.dialogs.get<TermsTextDialog>(TermsTextDialog::kName)) {
        text->setText(titleKey, textKey);
        ctx_.dialogs.open(TermsTextDialog::kName);
    }
}

void TermsDialog::refresh() {
    auto mark = [](bool ticked) { return ticked ? "Common/checkbox" : "Common/checkbox-none"; };
    // The flags are texts and the comparison is exact: only lower-case "true" shows as ticked.
    const bool privacy = ctx_.gm.isPrivacyCheck == "true";
    const bool terms = ctx_.gm.isUserCheck == "true";
    privacyMark_->setResource(mark(privacy));
    termsMark_->setResource(mark(terms));
    // The start button looks and acts disabled until both boxes are ticked.
    const bool ready = privacy && terms;
    confirm_->setInteractable(ready);
    // The picture has to change along with the interactable state, because the white disabled tint
    // set in build leaves the face's colours alone.
    confirm_->node().get<Image>()->setResource(ready ? "Common/btn-bg02" : "Common/btn-bg03");
}

}  // namespace catcorp
