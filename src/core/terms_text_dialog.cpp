#include "core/terms_text_dialog.h"

#include <algorithm>

#include "core/ui_kit.h"
#include "platform/engine.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/scroll_view.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {
namespace {

constexpr Vec2 kPage{820, 740};  // the scroll list's window, canvas units
constexpr float kMargin = 24;    // the text's margin inside it
constexpr float kFontSize = 34;

}  // namespace

void TermsTextDialog::build(Node& parent) {
    Node& box = makeDialog(parent, {940, 1120});
    title_ = &ui::Label(box, "Title", {0.5f, 0.915f}, {820, 90}, "", 48);
    title_->setBold(true);
    Node& page = ui::Place(box, "Page", {0.5f, 0.52f}, kPage);
    // The page's face catches the drags that scroll it.
    page.add<Image>().setColor(Color::rgb8(0xFF, 0xF6, 0xE9));
    scroll_ = &page.add<ScrollView>();
    Node& content = page.createChild("Content");
    RectLayout layout;
    layout.anchorMin = {0, 1};
    layout.anchorMax = {1, 1};
    layout.pivot = {0.5f, 1};
    layout.sizeDelta = {0, kPage.y};
    content.setLayout(layout);
    scroll_->setContent(&content);
    Node& bodyNode = ui::Fill(content, "Body");
    bodyNode.setSize({-2 * kMargin, -2 * kMargin});
    body_ = &bodyNode.add<Text>(std::string(), kFontSize);
    body_->setColor(ui::kInk);
    body_->setWrap(true);
    body_->setAlignment(HAlign::Left, VAlign::Top);
    ui::MakeButton(box, "CloseBtn", {0.5f, 0.1f}, {400, 130}, "Common/btn-bg01", "btn_close",
                   [this] { ctx_.dialogs.close(kName); });
}

void TermsTextDialog::setText(const std::string& titleKey, const std::string& bodyKey) {
    title_->setKey(titleKey);
    body_->setKey(bodyKey);
    refresh();
}

void TermsTextDialog::refresh() {
    if (!body_->usesKey()) {
        return;
    }
    // The content is as long as the text laid out at the page's width, and never shorter
    // than the page.
    const std::string& text = body_->resolved(&ctx_.engine.localization());
    const float width = kPage.x - 2 * kMargin;
    const Vec2 size = ctx_.engine.textMeasurer().measure(text, kFontSize, false, width);
    Node& content = *scroll_->content();
    content.setSize({0, std::max(kPage.y, size.y + 2 * kMargin + kFontSize)});
    scroll_->scrollToStart();
}

}  // namespace catcorp
