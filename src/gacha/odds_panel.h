#pragma once

// "확률 정보": the published odds of the offer a draw dialog was opened for, in the player's
// language: each kind's chance and each cat's, as one card of the draw gets them. The figures
// are the engine's own (gacha/draw_odds.h), worked out from the draw's rolls, so what the
// panel says is what the draw does. A dialog with two offers (a class draw and its combined
// draw) gets a tab for each.

#include <array>
#include <string>
#include <vector>

#include "gacha/draw_odds.h"
#include "shell/panel.h"

namespace catcorp {

class Image;
class ListView;
class Text;

// One offer as the panel shows it.
struct OddsOffer {
    std::string nameKey;  // the offer's name
    std::vector<std::string> nameArgs;
    DrawOdds odds;
    // What the figures mean for this offer (a class draw's seven cards, a combined draw that
    // follows the cats the company owns).
    std::string noteKey;
};

// The figures as shown: a kind's with two decimals ("58.70%"), a cat's with three ("1.545%"),
// since a cat's share of a kind is small.
std::string KindOddsText(double p);
std::string CatOddsText(double p);

class OddsPanel final : public Panel {
  public:
    static constexpr std::string_view kName = "OddsPanel";
    explicit OddsPanel(PanelContext& context) : Panel(context, kName) {}

    void build(Node& parent) override;
    void refresh() override;

    // Opens over what asked, on the first of its offers (those past kMaxTabs are left out,
    // logged).
    void Open(std::vector<OddsOffer> offers);
    void TabClick(std::size_t tab);
    void OddsClose();

  private:
    struct CatLine {
        std::size_t kind = 0;
        int number = 1;
        double chance = 0;
    };
    void buildRow(Node& row);
    void bindRow(Node& row, std::size_t index);

    std::vector<OddsOffer> offers_;
    std::size_t tab_ = 0;
    std::vector<CatLine> cats_;
    // Offers shown side by side at most: a class draw and its combined draw, or the store's
    // three older draws.
    static constexpr std::size_t kMaxTabs = 3;
    std::array<Node*, kMaxTabs> tabs_{};
    std::array<Image*, kMaxTabs> tabFaces_{};
    std::array<Text*, kMaxTabs> tabLabels_{};
    Text* offerName_ = nullptr;
    std::array<Text*, 3> kindOdds_{};
    Text* note_ = nullptr;
    ListView* list_ = nullptr;
};

}  // namespace catcorp
