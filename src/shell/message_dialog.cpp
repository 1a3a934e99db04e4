#include "shell/message_dialog.h"

#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"

namespace catcorp {
namespace {

// The box's measures, in canvas units: its width, the margins, and the height of each part.
constexpr float kWidth = 880;
constexpr float kMargin = 56;
constexpr float kTitleHeight = 90;
constexpr float kBodyHeight = 260;
constexpr float kRewardHeight = 150;
constexpr float kButtonHeight = 130;
constexpr float kGap = 24;

float ButtonsHeight(const Message& m) {
    if (m.buttons.empty()) {
        return 0;
    }
    if (!m.stackButtons) {
        return kButtonHeight;
    }
    const auto n = static_cast<float>(m.buttons.size());
    return n * kButtonHeight + (n - 1) * kGap;
}

}  // namespace

void MessageDialog::build(Node& parent) {
    makeDialog(parent, {kWidth, 480});
}

void MessageDialog::setMessage(const Message& message) {
    message_ = message;
    if (content_ != nullptr) {
        content_->setActive(false);  // out of sight and out of reach until it is gone
        content_->destroy();
    }
    content_ = &ui::Fill(*box_, "Content");

    const Message& m = message_;
    const float height = kMargin + (m.titleKey.empty() ? 0 : kTitleHeight + kGap) + kBodyHeight +
                         (m.rewards.empty() ? 0 : kRewardHeight + kGap) + kGap + ButtonsHeight(m) +
                         kMargin;
    box_->setSize({kWidth, height});
    float top = kMargin;  // from the box's top edge down
    // The anchor of a part `h` high whose top edge is `top` below the box's top.
    auto anchorY = [height](float from, float h) { return 1.0f - (from + h / 2) / height; };

    if (!m.titleKey.empty()) {
        ui::Label(*content_, "Title", {0.5f, anchorY(top, kTitleHeight)},
                  {kWidth - 100, kTitleHeight}, m.titleKey, 48)
            .setBold(true);
        top += kTitleHeight + kGap;
    }
    Text& body = ui::Label(*content_, "Message", {0.5f, anchorY(top, kBodyHeight)},
                           {kWidth - 100, kBodyHeight}, m.bodyKey.empty() ? m.bodyText : m.bodyKey,
                           36, m.bodyKey.empty());
    if (!m.bodyKey.empty()) {
        body.setKey(m.bodyKey, m.bodyArgs);
    }
    body.setAutoSize(24);  // a long message in a long language still fits its space
    top += kBodyHeight;

    if (!m.rewards.empty()) {
        top += kGap;
        const auto n = static_cast<float>(m.rewards.size());
        for (std::size_t i = 0; i < m.rewards.size(); ++i) {
            const float x = (static_cast<float>(i) + 0.5f) / n;
            Node& slot = ui::Place(*content_, "Reward" + std::to_string(i),
                                   {x, anchorY(top, kRewardHeight)}, {160, kRewardHeight});
            ui::Picture(ui::Place(slot, "Icon", {0.5f, 0.62f}, {96, 96}), m.rewards[i].icon);
            ui::Label(slot, "Amount", {0.5f, 0.12f}, {160, 40}, m.rewards[i].amount, 30, true)
                .setBold(true);
        }
        top += kRewardHeight;
    }

    top += kGap;
    const std::size_t count = m.buttons.size();
    for (std::size_t i = 0; i < count; ++i) {
        const MessageButton& b = m.buttons[i];
        Vec2 anchor;
        Vec2 size;
        if (m.stackButtons) {
            anchor = {0.5f,
                      anchorY(top + static_cast<float>(i) * (kButtonHeight + kGap), kButtonHeight)};
            size = {640, kButtonHeight};
        } else {
            const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            // Two buttons sit a little in from the edges, one in the middle.
            anchor = {count == 2 ? 0.28f + 0.44f * static_cast<float>(i) : x,
                      anchorY(top, kButtonHeight)};
            size = {count == 1 ? 380.0f : 340.0f, kButtonHeight};
        }
        auto press = [this, action = b.onPress] {
            ctx_.dialogs.close(name());
            if (action) {
                action();
            }
        };
        ui::MakeButton(*content_, b.labelKey, anchor, size,
                       b.primary ? "Common/btn-bg02" : "Common/btn-bg01", b.labelKey, press);
    }
}

}  // namespace catcorp
