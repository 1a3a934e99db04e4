#pragma once

#include <functional>
#include <string>

namespace catcorp {

class GameView;

// The loading gauge of the game scene: starts at 50, each stage of the road adds 25, and the
// end of loading is triggered when it reaches 100.
class Loading {
  public:
    Loading(GameView& view, std::function<void()> onLoadingEnd);

    float LoadingPercent = 50;
    float LoadingSlider = 50;
    bool is_loading_end = false;
    // The percentage as the gauge's text shows it ("75%").
    std::string LoadingText() const;

    void Start();
    void AddLoadingGauge(float gauge);

  private:
    void Show();
    GameView& view_;
    std::function<void()> onLoadingEnd_;
};

}  // namespace catcorp
