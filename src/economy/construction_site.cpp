/*
 * Puts the next floor's poster and the running construction's site into the world and keeps both
 * in line with the game's state. build() makes the Construction first, because the tap handlers,
 * the frame step and refresh() all read it. Each frame step() advances the countdown and refresh()
 * carries the outcome to the nodes; the account, level-up and floor events call refresh() as well.
 * The taps only open dialogs, so nothing is paid here.
 */
#include "economy/construction_site.h"

#include "core/game_manager.h"
#include "economy/company_level_dialogs.h"
#include "economy/company_rules.h"
#include "economy/construction.h"
#include "economy/time_format.h"
#include "platform/engine.h"
#include "platform/scene/collider.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"
#include "shell/dialog_stack.h"
#include "shell/frame_step.h"

namespace catcorp {
namespace {

// In front of the floors and the exterior, so that a tap finds the poster and the sign first.
constexpr float kFrontZ = -1.0f;
// The poster hangs at the right of its window; the sign stands at the right of the site.
constexpr Vec2 kPosterOffset{0.85f, 0.0f};
constexpr Vec2 kPlateOffset{0.0f, 0.05f};
constexpr Vec2 kFinishNowOffset{1.0f, -0.1f};

}  // namespace

ConstructionSite::ConstructionSite(PanelContext& context)
    : Panel(context, kName, PanelKind::Layer) {}

// Defined here, where Construction is a complete type, since the header only forward-declares it
// and the unique_ptr must be able to delete it.
ConstructionSite::~ConstructionSite() = default;

void ConstructionSite::build(Node& /*interfaceRoot*/) {
    construction_ = std::make_unique<Construction>(ctx_.gm, ctx_.login, ctx_.engine.loop());
    Node& world = ctx_.engine.scene().world().createChild(std::string(kName));
    root_ = &world;

    poster_ = &world.createChild("Poster");
    poster_->add<Sprite>("World/poster", Vec2{0.9f, 0.9f});
    poster_->add<BoxCollider2D>(Vec2{0.9f, 0.9f});
    poster_->setTag("Poster");

    site_ = &world.createChild("Site");
    site_->add<Sprite>("World/construction/site", Vec2{3.0f, 1.11f});
    // The plate and the sign are children of the site, because refresh() places and toggles the
    // site alone.
    Node& plate = site_->createChild("Plate");
    plate.setPosition(Vec3{kPlateOffset.x, kPlateOffset.y, 0.0f});
    plate.add<Sprite>("World/construction/plate", Vec2{1.2f, 0.4f});
    Node& countdown = plate.createChild("Countdown");
    plate_ = &countdown.add<Text>("", 0.22f);
    plate_->setBoxSize(Vec2{1.1f, 0.34f});
    plate_->setBold(true);
    plate_->setWrap(false);
    Node& sign = site_->createChild("FinishNow");
    sign.setPosition(Vec3{kFinishNowOffset.x, kFinishNowOffset.y, 0.0f});
    sign.add<Sprite>("World/construction/finish-now", Vec2{0.6f, 0.7f});
    sign.add<BoxCollider2D>(Vec2{0.6f, 0.7f});
    sign.setTag("ImmediateBtn");

    ctx_.frame.onTap("Poster", [this](Node&) {
        if (!construction_->posterShown()) {
            return;
        }
        ctx_.dialogs.open(kLevelUpModal);
    });
    ctx_.frame.onTap("ImmediateBtn", [this](Node&) {
        // A paid finish already reads as 0 seconds while the site still stands until the next
        // step, so a tap in between opens nothing.
        if (construction_->secondsShown() < 1) {
            return;
        }
        ctx_.dialogs.open(kImmediateModal);
    });
    ctx_.frame.onConstructionStep = [this] { step(); };

    EventBus& events = ctx_.gm.events();
    subscriptions_.push_back(events.subscribe<AccountLoaded>([this](const auto&) { refresh(); }));
    subscriptions_.push_back(events.subscribe<CompanyLevelUp>([this](const auto&) { refresh(); }));
    subscriptions_.push_back(events.subscribe<FloorBuilt>([this](const auto&) { refresh(); }));
    // Needs the nodes and the Construction made above; it places them without waiting for an event
    // or a frame.
    refresh();
}

void ConstructionSite::step() {
    // Stepped before the refresh, so a floor that ends in this frame loses its site in the same
    // frame.
    construction_->Step();
    refresh();
}

void ConstructionSite::refresh() {
    const GameManager& gm = ctx_.gm;
    const bool posterUp = construction_->posterShown();
    if (poster_->active() != posterUp) {
        poster_->setActive(posterUp);
    }
    if (site_->active() != gm.isConstrunction) {
        site_->setActive(gm.isConstrunction);
    }
    // The level rises when building starts, so the site takes the current level's floor and the
    // poster the one above. At level 7 the site stands at (29.6, -7.5) and the poster at (30.45,
    // -6.39). At the top level the poster's spot is clamped to the last floor, but it is hidden
    // then.
    if (placedAt_ != gm.CompanyLevel) {
        placedAt_ = gm.CompanyLevel;
        const Vec2 site = FloorCentre(gm.CompanyLevel);
        site_->setPosition(Vec3{site.x, site.y, kFrontZ});
        const Vec2 poster = FloorCentre(gm.CompanyLevel + 1) + kPosterOffset;
        poster_->setPosition(Vec3{poster.x, poster.y, kFrontZ});
    }
    const long long seconds = construction_->secondsShown();
    // The plate and the dialog are touched only when the whole second changes, not every frame;
    // the initial -1 makes the first refresh write the plate even at 0.
    if (seconds != secondsShown_) {
        secondsShown_ = seconds;
        const std::string text = FormatConstructionCountdown(static_cast<double>(seconds));
        if (text != plateShown_) {
            plateShown_ = text;
            plate_->setLiteral(text);
        }
        // The finish-now price follows the seconds left; a construction that ends takes its
        // dialog with it.
        if (ctx_.dialogs.isOpen(kImmediateModal)) {
            if (seconds < 1) {
                ctx_.dialogs.close(kImmediateModal);
            } else {
                ctx_.view.Refresh(kImmediateModal);
            }
        }
    }
}

}  // namespace catcorp
