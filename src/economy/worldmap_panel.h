#pragma once

// The world map: the company's five buildings on their lands, one button each. The main
// building is always open; the others open as the company grows far enough to build there
// (MapActivate), and a locked one says from which level it opens.

#include <array>

#include "core/message.h"
#include "shell/panel.h"

namespace catcorp {

class Button;
class Image;

inline constexpr const char* kNextMapFailModal = "NextMapFailModal";

// The locked-map dialog: the building is not open before `unlockLevel`.
Message NextMapFailDialog(int unlockLevel);

class Worldmap final : public Panel {
  public:
    static constexpr std::string_view kName = "WorldmapPanel";
    explicit Worldmap(PanelContext& context) : Panel(context, kName, PanelKind::FullScreen) {}

    void build(Node& parent) override;
    // The back key leaves the map as its back button does.
    bool back() override;

    // Opens the buttons of the buildings the company has reached at `level`, and locks the rest.
    void MapActivate(int level);
    bool unlocked(std::string_view where) const;

  private:
    struct Entry {
        Button* button = nullptr;
        Image* picture = nullptr;
        Node* lock = nullptr;
        Node* lights = nullptr;
        bool open = false;
    };
    void press(std::size_t index);

    std::array<Entry, 5> entries_{};
};

}  // namespace catcorp
