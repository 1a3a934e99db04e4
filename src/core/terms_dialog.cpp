#include "core/terms_dialog.h"

#include <functional>
#include <string>

#include "core/game_manager.h"
#include "core/server_login.h"
#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"

namespace catcorp {

void TermsDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {940, 1060});
    ui::Label(box, "Title", {0.5f, 0.9f}, {820, 90}, "terms_title", 48).setBold(true);
    ui::Label(box, "Body", {0.5f, 0.7f}, {820, 280}, "terms_body", 32);
    auto row = [&](const std::string& name, float y, const std::string& key,
                   std::function<void()> onClick) {
        Button& check = ui::MakeButton(box, name + "Check", {0.13f, y}, {96, 96},
                                       "Common/checkbox-none", "", std::move(onClick));
        // Read from the box onwards, as a check box's caption is.
        ui::Label(box, name + "Label", {0.57f, y}, {680, 100}, key, 34).setAlignment(HAlign::Left);
        return check.node().get<Image>();
    };
    ServerLogin& login = ctx_.login;
    privacyMark_ = row("Privacy", 0.46f, "terms_privacy", [&login] { login.PrivacyAgree(); });
    termsMark_ = row("Terms", 0.31f, "terms_use", [&login] { login.TermsAgree(); });
    ui::MakeButton(box, "ConfirmBtn", {0.5f, 0.125f}, {420, 140}, "Common/btn-bg02",
                   "terms_confirm", [&login] { login.TermsModalClose(); });
}

void TermsDialog::refresh() {
    auto mark = [](bool ticked) { return ticked ? "Common/checkbox" : "Common/checkbox-none"; };
    privacyMark_->setResource(mark(ctx_.gm.isPrivacyCheck == "true"));
    termsMark_->setResource(mark(ctx_.gm.isUserCheck == "true"));
}

}  // namespace catcorp
