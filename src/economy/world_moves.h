#pragma once

// The ways between the company's buildings: a move puts the camera on another building, builds
// that building there and loads its map behind the loading cover.

#include <string_view>

namespace catcorp {

struct PanelContext;

// Moves to the building named `where` (a WhereMap name), ending zoomed out on it. Its music is
// the caller's: the world map plays it before the move.
void MoveToBuilding(PanelContext& context, std::string_view where);

inline void MovetoMain(PanelContext& context) {
    MoveToBuilding(context, "main");
}
inline void MovetoJungle(PanelContext& context) {
    MoveToBuilding(context, "jungle");
}
inline void MovetoSea(PanelContext& context) {
    MoveToBuilding(context, "sea");
}
inline void MovetoForest(PanelContext& context) {
    MoveToBuilding(context, "forest");
}
inline void MovetoSpace(PanelContext& context) {
    MoveToBuilding(context, "space");
}

}  // namespace catcorp
