/*
 * Lays out a node for each seat of the desk buildings once, then works out from the roster which
 * desks are usable and which figures stand where. Roster and company events lead to refresh, which
 * recomputes everything, while a per-frame check only switches visibility. A tap passes the desk's
 * floor and seat to SeatDialog, and the resulting seat change returns as CatSeatChanged. The nodes
 * come from build, so it must run before refresh.
 */
#include "cats/seat_desks.h"

#include <string>

#include "cats/seat_dialog.h"
#include "cats/seating.h"
#include "cats/tables/seat_table.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/collider.h"
#include "platform/scene/node.h"
#include "shell/dialog_stack.h"
#include "shell/frame_step.h"
#include "shell/sound_effect_player.h"

namespace catcorp {
namespace {

// Both build and desk() form the name here, so creation and lookup agree: floor 3, position 1 is
// "Desk3_1".
std::string DeskName(int floor, int position) {
    return "Desk" + std::to_string(floor) + "_" + std::to_string(position);
}

}  // namespace

SeatDesks::SeatDesks(PanelContext& context) : Panel(context, kName, PanelKind::Layer) {}

SeatDesks::~SeatDesks() {
    // The update callback captures this, so it must not outlive the panel.
    ctx_.engine.loop().cancel(update_);
}

void SeatDesks::build(Node& /*interfaceRoot*/) {
    root_ = &ctx_.engine.scene().world().createChild("Seating");
    desks_ = &root_->createChild("Desks");
    cats_ = &root_->createChild("Cats");
    book_ = std::make_unique<FigureBook>(ctx_.engine.assetPaths());
    for (const DeskBuilding& building : kDeskBuildings) {
        for (int floor = building.firstFloor; floor < building.firstFloor + building.floors;
             ++floor) {
            for (int position = 0; position < kSeatsPerFloor; ++position) {
                auto seat = SeatOf(floor, position);
                if (!seat) {
                    // Only the missing seat is skipped; the floor's other seats are still laid
                    // out.
                    logError("seating", std::string(building.where) + " floor " +
                                            std::to_string(floor) + " has no seats in the table");
                    continue;
                }
                Node& desk = desks_->createChild(DeskName(floor, position));
                desk.setPosition(Vec2{seat->x, seat->y});
                desk.add<BoxCollider2D>(kDeskSize);
                desk.add<FloorInfo>(floor, position);
                desk.setTag("Arrange");
                desk.setActive(false);
            }
        }
    }
    ctx_.frame.onTap("Arrange", [this](Node& desk) { DeskTap(desk); });
    EventBus& events = ctx_.gm.events();
    subscriptions_.push_back(events.subscribe<AccountLoaded>([this](const auto&) { refresh(); }));
    // A stored roster is read after the account: the end of loading seats its cats again.
    subscriptions_.push_back(events.subscribe<LoadingEnded>([this](const auto&) { refresh(); }));
    subscriptions_.push_back(events.subscribe<CompanyLevelUp>([this](const auto&) { refresh(); }));
    subscriptions_.push_back(events.subscribe<CatSeatChanged>([this](const auto&) { refresh(); }));
    // isModal and CameraCondition are plain fields, so they are polled each frame.
    update_ = ctx_.engine.loop().onUpdate([this](double) { syncShown(); });
    syncShown();
}

void SeatDesks::refresh() {
    const GameManager& gm = ctx_.gm;
    // Every child here was made by build with a FloorInfo, which is why info is used without a
    // null check.
    for (const auto& node : desks_->children()) {
        auto* info = node->get<FloorInfo>();
        node->setActive(DeskBuilt(gm, info->floor_, info->position));
        info->isLocate = CatAtDesk(gm, info->floor_, info->position).has_value();
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < gm.catData.size(); ++i) {
        const CatData& cat = gm.catData[i];
        auto seat = SeatOf(cat.CatFloor, cat.CatPosition);
        // This test comes before the missing seat is reported, because a resting cat has floor and
        // seat -1 and would otherwise be logged as an error.
        if (cat.CatIsLocate != "true") {
            continue;
        }
        if (!seat) {
            logError("seating", "cat " + std::to_string(i) + " works at floor " +
                                    std::to_string(cat.CatFloor) + " seat " +
                                    std::to_string(cat.CatPosition) +
                                    ", which is no desk; its figure is not shown");
            continue;
        }
        Node& figure = takeFigure(next);
        DeskFigure* shown = figure.get<DeskFigure>();
        // Figures are dealt out in roster order, so one may pass to another cat. With cats 0, 2
        // and 5 seated, cat 5 has the third figure; once cat 2 rests it gets the second, which is
        // dressed again only if kind, number or pose differ.
        if (shown == nullptr || shown->Kind != cat.CatKind || shown->Number != cat.CatNumber ||
            shown->Pose != seat->pose) {
            DressFigure(figure, *book_, cat.CatKind, cat.CatNumber, seat->pose);
            shown = figure.get<DeskFigure>();
        }
        // The Id is the roster index, which figureOf searches for.
        shown->Id = static_cast<int>(i);
        shown->Level = cat.CatLevel;
        shown->Floor = cat.CatFloor;
        shown->Position = cat.CatPosition;
        shown->Item = cat.CatItem;
        figure.setPosition(Vec2{seat->x, seat->y});
        figure.setActive(true);
    }
    // The rest wait in the pool, hidden.
    for (std::size_t k = next; k < figures_.size(); ++k) {
        figures_[k]->setActive(false);
        if (auto* cat = figures_[k]->get<DeskFigure>()) {
            cat->Id = -1;
        }
    }
}

// Hands out the figure at next and advances it, making a new one only when the pool is used up.
// Expects next to be no larger than the pool.
Node& SeatDesks::takeFigure(std::size_t& next) {
    if (next == figures_.size()) {
        Node& made = cats_->createChild("Figure" + std::to_string(figures_.size() + 1));
        made.setActive(false);
        figures_.push_back(&made);
    }
    return *figures_[next++];
}

Node* SeatDesks::desk(int floor, int position) const {
    return desks_ != nullptr ? desks_->find(DeskName(floor, position)) : nullptr;
}

Node* SeatDesks::figureOf(int catId) const {
    for (Node* figure : figures_) {
        auto* cat = figure->get<DeskFigure>();
        if (figure->active() && cat != nullptr && cat->Id == catId) {
            return figure;
        }
    }
    return nullptr;
}

void SeatDesks::DeskTap(Node& desk) {
    auto* info = desk.get<FloorInfo>();
    auto* dialog = ctx_.dialogs.get<SeatDialog>(SeatDialog::kName);
    // syncShown catches up only once a frame, so a tap can still arrive after a dialog opened;
    // isModal is tested here too.
    if (info == nullptr || dialog == nullptr || ctx_.gm.isModal) {
        return;
    }
    ctx_.gm.SoundEffectPlayer_->DeskClickSound();
    dialog->OpenFor(info->floor_, info->position);
}

void SeatDesks::syncShown() {
    const bool inside = ctx_.gm.CameraCondition == 2;
    if (root_->active() != inside) {
        root_->setActive(inside);
    }
    // Only the desks are switched off under a dialog. The figures hang under cats_ and stay in
    // view.
    const bool reachable = !ctx_.gm.isModal;
    if (desks_->active() != reachable) {
        desks_->setActive(reachable);
    }
}

}  // namespace catcorp
