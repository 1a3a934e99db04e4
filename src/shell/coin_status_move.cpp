/*
 * MoveStart and ResetMove set the scale at once and choose a target; the fixed step then glides
 * the offset there, and place writes both to the nodes. A new call in mid-glide simply turns the
 * counter from where it is.
 */
#include "shell/coin_status_move.h"

#include <cmath>

#include "platform/scene/node.h"

namespace catcorp {

CoinStatusMove::CoinStatusMove(MainLoop& loop, std::vector<Part> parts, Vec2 expandedOffset)
    : loop_(loop), parts_(std::move(parts)), expandedOffset_(expandedOffset) {
    fixed_ = loop_.onFixedUpdate([this](double seconds) { step(seconds); });
}

CoinStatusMove::~CoinStatusMove() {
    loop_.cancel(fixed_);
}

void CoinStatusMove::MoveStart() {
    expanded_ = true;
    // 600 / 400 gives 1.5 across and 203.991 / 130.29 about 1.57 down.
    scale_ = Vec2{kExpandedSize.x / kRestSize.x, kExpandedSize.y / kRestSize.y};
    target_ = expandedOffset_;
    place();
}

void CoinStatusMove::ResetMove() {
    expanded_ = false;
    scale_ = Vec2{1.0f, 1.0f};
    target_ = Vec2{0.0f, 0.0f};
    place();
    // Runs as the way home begins, not when the glide ends.
    if (onReset) {
        onReset();
    }
}

void CoinStatusMove::step(double seconds) {
    if (!animating()) {
        return;
    }
    // Straight toward the target at a steady speed, landing on it exactly.
    const Vec2 to{target_.x - offset_.x, target_.y - offset_.y};
    const float distance = std::hypot(to.x, to.y);
    const float reach = kSpeed * static_cast<float>(seconds);
    // A step of 0.02 s reaches 20 units; anything nearer lands exactly, which lets animating()
    // turn false.
    if (distance <= reach) {
        offset_ = target_;
    } else {
        offset_ = Vec2{offset_.x + to.x / distance * reach, offset_.y + to.y / distance * reach};
    }
    place();
}

void CoinStatusMove::place() {
    for (const Part& part : parts_) {
        // Scaled about the counter's middle: each part keeps its place within the counter.
        part.node->setPosition(Vec2{offset_.x + part.fromMiddle.x * (scale_.x - 1.0f),
                                    offset_.y + part.fromMiddle.y * (scale_.y - 1.0f)});
        part.node->setScale(scale_);
    }
}

}  // namespace catcorp
