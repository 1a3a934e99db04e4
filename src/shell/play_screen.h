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
    void press(PlayAction action);

    std::unique_ptr<TopBar> topBar_;
    std::vector<Node*> nodes_;
    Image* zoomPicture_ = nullptr;
    Coin* coin_ = nullptr;
    bool shown_ = false;
};

}  // namespace catcorp
