/*
 * Swaps the building's map, with or without a white cover over the change. MapGenerate empties the
 * map on show, then either loads the next one directly or raises the cover and lets ChangeMap load
 * it after a wait. Both ways end in load, which preloads the picture, gives the map to
 * BuildingView and runs the caller's last step. A generation number ties them together: each new
 * move raises it, and a delayed callback carrying an older number does nothing.
 */
#include "economy/map_cover.h"

#include "core/ui_kit.h"
#include "economy/building_view.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/main_loop.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "shell/dialog_stack.h"

namespace catcorp {
namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The fade out blends colour and opacity together, so the white cover darkens as it clears:
// halfway through the blend each channel stands at 0.5.
constexpr Color kClearBlack{0.0f, 0.0f, 0.0f, 0.0f};
// The cat grows from its size to half again as it comes in.
constexpr float kCatGrown = 1.5f;

std::string MapPicture(std::string_view where) {
    return "World/" + std::string(where) + "/map";
}

}  // namespace

void CatLoadingPanel::build(Node& parent) {
    Node& panel = makeLayer(parent);
    // A plain fill: its colour is what fades.
    cover_ = &ui::Picture(ui::Fill(panel, "Cover"), "");
    cat_ = &ui::Place(panel, "Cat", {0.5f, 0.5f}, {420, 420});
    ui::Picture(*cat_, "Common/loading-cat").setRaycastTarget(false);
}

// Called before new tweens start on the same nodes, so that two never drive one colour or scale at
// once.
void CatLoadingPanel::stopTweens() {
    Tweener& tweens = ctx_.engine.tweens();
    tweens.kill(coverTween_);
    tweens.kill(catTween_);
}

void CatLoadingPanel::MapGenerate(std::string_view where, bool is_loading) {
    const std::string name(where);
    BuildingView* building = ctx_.dialogs.get<BuildingView>(BuildingView::kName);
    if (building != nullptr) {
        building->SetMap("");  // the map on show goes before the next one loads
    }
    if (!is_loading) {
        // Raised here because load only reads the number. This makes a covered move still waiting
        // or loading give way to this one.
        ++generation_;
        load(name, [this] { setShown(false); });
        return;
    }
    // The previous cover may still be fading out, and the end of that fade hides the panel. It has
    // to be stopped before the panel is shown again.
    stopTweens();
    setShown(true);
    cover_->node().setTint(Color{1.0f, 1.0f, 1.0f, 0.6f});
    Tweener& tweens = ctx_.engine.tweens();
    coverTween_ = tweens.colorTo(cover_->node(), kOpaqueWhite, 0.3, Ease::OutQuad);
    cat_->setScale(Vec2{1.0f, 1.0f});
    catTween_ = tweens.scaleTo(*cat_, Vec2{kCatGrown, kCatGrown}, 0.2, Ease::OutQuad);
    ChangeMap(name);
}

void CatLoadingPanel::ChangeMap(std::string_view where) {
    const int generation = ++generation_;
    loading_ = std::string(where);
    // The entry tweens take 0.3 and 0.2 seconds, so the 0.5 second wait leaves them time to finish
    // before loading starts. The name is captured by value because a newer move may overwrite
    // loading_ during the wait.
    ctx_.engine.loop().after(0.5, [this, generation, name = loading_] {
        if (generation != generation_) {
            return;  // a newer move is loading its own map
        }
        load(name, [this] {
            stopTweens();
            cover_->node().setTint(kOpaqueWhite);
            Tweener& tweens = ctx_.engine.tweens();
            catTween_ = tweens.scaleTo(*cat_, Vec2{0.0f, 0.0f}, 0.2, Ease::OutQuad);
            coverTween_ = tweens.colorTo(cover_->node(), kClearBlack, 0.5, Ease::OutQuad,
                                         [this] { setShown(false); });
        });
    });
}

void CatLoadingPanel::load(std::string where, std::function<void()> then) {
    // Taken when the load starts and compared when it answers. If moves to A and then B overlap,
    // A's answer finds a higher number and leaves loading_, the map and the cover to B.
    const int generation = generation_;
    loading_ = where;
    ctx_.engine.assets().preload(
        {MapPicture(where)}, [this, generation, where, then = std::move(then)](bool ok) {
            if (generation != generation_) {
                return;
            }
            if (!ok) {
                // The map stays drawn from its file as it can; the player is never left
                // behind the cover.
                logWarning("worldmap", "the map of '" + where + "' did not load in advance");
            }
            loading_.clear();
            if (auto* building = ctx_.dialogs.get<BuildingView>(BuildingView::kName)) {
                building->SetMap(where);
            }
            // Runs after the map is set, also when the preload failed, so the cover goes only once
            // the new map is in place.
            then();
        });
}

}  // namespace catcorp
