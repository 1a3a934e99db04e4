#pragma once

// The opening story of a new company, before its first day at the office: sixteen cuts on
// seven picture panels, paged with next and previous, with a skip. Finishing or skipping it
// closes it and says so (StoryEnded), which is where the tutorial's pages begin.

#include <array>

#include "platform/main_loop.h"
#include "shell/panel.h"
#include "shell/tables/story_cuts.h"

namespace catcorp {

class Node;
class Text;

class StoryPanel final : public Panel {
  public:
    static constexpr std::string_view kName = "StoryPanel";
    explicit StoryPanel(PanelContext& context) : Panel(context, kName, PanelKind::Layer) {}
    ~StoryPanel() override;

    void build(Node& parent) override;
    // Shows the cut on GameManager::ActiveStoryCutNo.
    void refresh() override;

    // The buttons. Next on the last cut and Skip on any cut end the story the same way.
    void Next();
    void Previous();
    void Skip();

  private:
    // Shows cut `no` (1..kStoryCutCount): its panel alone, its caption, the previous button
    // from cut 2 on, and the exclamation mark a moment after its panel appears.
    void ShowCut(int no);
    void End();

    std::array<Node*, kStoryPanelCount> panels_{};
    std::array<Text*, kStoryPanelCount> captions_{};  // null on the panels without one
    Node* previous_ = nullptr;
    Node* mark_ = nullptr;
    LoopHandle markTimer_;
};

}  // namespace catcorp
