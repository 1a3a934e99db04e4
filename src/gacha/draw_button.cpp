/*
 * Builds the store's draw button and the short texts it shows. MakeDrawButton lays out the nodes
 * and returns pointers to them; the icon and price stay empty until setPrice fills them, and
 * setEnabled switches the look and the press together.
 */
#include "gacha/draw_button.h"

#include <cstdio>

#include "core/game_manager.h"
#include "core/ui_kit.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"

namespace catcorp {
namespace {

constexpr std::string_view kGreyFace = "Common/btn-bg03";

}  // namespace

std::string PriceText(const GameManager& gm, double amount) {
    return "x" + gm.NumberFormat(amount);
}

std::string NewCatRateText() {
    char text[16];
    // %g drops trailing zeros, so the rate prints as 7.5 and not 7.500000.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(kCombinedNewRate));
    return text;
}

void DrawButton::setPrice(const std::string& iconResource, const std::string& text) {
    icon->setResource(iconResource);
    price->setLiteral(text);
}

void DrawButton::setEnabled(bool on) {
    // faceOn keeps the coloured face so that turning the button on again can bring it back; the
    // text colours are left to the caller.
    face->setResource(on ? faceOn : std::string(kGreyFace));
    button->setInteractable(on);
}

DrawButton MakeDrawButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 size,
                          const std::string& face, const std::string& labelKey,
                          std::function<void()> onClick) {
    DrawButton b;
    b.button = &ui::MakeButton(parent, name, anchor, size, face, "", std::move(onClick));
    b.node = &b.button->node();
    b.face = b.node->get<Image>();
    b.faceOn = face;
    // The button's lip takes its lowest twelfth: the two lines sit above it.
    b.label =
        &ui::Label(*b.node, "Label", {0.5f, 0.68f}, {size.x - 48, size.y * 0.4f}, labelKey, 40);
    b.label->setBold(true);
    b.label->setWrap(false);
    b.label->setAutoSize(24);
    b.label->setRaycastTarget(false);
    // For a 400 x 190 button the row is 340 x 64.6 and the icon 57 square, so the icon fits inside
    // the row's height.
    Node& row = ui::Place(*b.node, "PriceRow", {0.5f, 0.34f}, {size.x - 60, size.y * 0.34f});
    const float iconSize = size.y * 0.3f;
    b.icon = &ui::Picture(ui::Place(row, "Icon", {0.14f, 0.5f}, {iconSize, iconSize}), "");
    b.icon->setPreserveAspect(true);
    b.icon->setRaycastTarget(false);
    b.price = &ui::Label(row, "Price", {0.6f, 0.5f}, {(size.x - 60) * 0.72f, size.y * 0.34f}, "",
                         34, true);
    b.price->setBold(true);
    b.price->setWrap(false);
    b.price->setAutoSize(20);
    b.price->setRaycastTarget(false);
    return b;
}

}  // namespace catcorp
