#pragma once

// The play screen's interface over the building: the top bar and the buttons of the play
// screen table (collect, menu, shop, mini-game, zoom).

#include <memory>
#include <vector>

#include "shell/panel.h"
#include "shell/tables/play_buttons.h"

namespace catcorp {

class Coin;
class Image;
class Text;
class TopBar;

class PlayScreen final : public Panel {
  public:
    static constexpr std::string_view kName = "PlayScreen";
    explicit PlayScreen(PanelContext& context);
    ~PlayScreen() override;

    void build(Node& parent) override;
    void setShown(bool shown) override;
    bool shown() const override { return shown_; }
    void refresh() override;

  private:
    // A round button's label: its row (the button's height on the screen) and its room.
    struct RoundLabel {
        float row;
        float width;
        Text* text;
    };
    static constexpr std::string_view kRoundButton = "Common/btn-round01";
    static constexpr float kRoundLabelMargin = 40;
    static constexpr float kRoundLabelSize = 44;  // the button label size of the art guide
    static constexpr float kRoundLabelSmallest = 24;

    void press(PlayAction action);
    void SizeRoundLabels();

    std::unique_ptr<TopBar> topBar_;
    std::vector<Node*> nodes_;
    Image* zoomPicture_ = nullptr;
    Coin* coin_ = nullptr;
    std::vector<RoundLabel> roundLabels_;
    bool shown_ = false;
};

}  // namespace catcorp
