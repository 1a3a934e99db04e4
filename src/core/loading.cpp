/*
 * Counts the start-up progress and runs the end callback once when it reaches 100. Each change
 * asks the view to refresh the loading panel, which reads the numbers back from here.
 */
#include "core/loading.h"

#include "core/game_view.h"
#include "core/loading_panel.h"
#include "economy/time_format.h"

namespace catcorp {

Loading::Loading(GameView& view, std::function<void()> onLoadingEnd)
    : view_(view), onLoadingEnd_(std::move(onLoadingEnd)) {}

void Loading::Start() {
    LoadingPercent = 50;
    LoadingSlider = 50;
    // Clearing this lets the end callback run again for a new loading.
    is_loading_end = false;
    Show();
}

void Loading::AddLoadingGauge(float gauge) {
    if (LoadingSlider < 100) {
        LoadingSlider += gauge;
        LoadingPercent += gauge;
        Show();
    }
    if (LoadingPercent >= 100 && !is_loading_end) {
        // Set before the callback, so a nested call cannot trigger the end twice.
        is_loading_end = true;
        if (onLoadingEnd_) {
            onLoadingEnd_();
        }
    }
}

std::string Loading::LoadingText() const {
    return FormatLoadingPercent(LoadingPercent);
}

void Loading::Show() {
    view_.Refresh(LoadingPanel::kName);
}

}  // namespace catcorp
