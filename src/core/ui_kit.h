#pragma once

// Small builders for the game's interface nodes, in canvas reference units (1080 x 1920,
// anchors from the bottom-left, y up).

#include <functional>
#include <string>

#include "platform/geometry.h"

namespace catcorp {

class Node;
class Text;
class Button;
class Image;

namespace ui {

inline constexpr Color kInk = Color::rgb8(0x4F, 0x36, 0x34);
inline constexpr Color kPaper = Color::rgb8(0xFF, 0xFB, 0xF4);

// A node placed by its centre at an anchor of its parent, with a size.
Node& Place(Node& parent, const std::string& name, Vec2 anchor, Vec2 size);
// A full-parent node.
Node& Fill(Node& parent, const std::string& name);
Image& Picture(Node& node, const std::string& resource);
// A text showing a localisation key (or a literal when `literal` is set).
Text& Label(Node& parent, const std::string& name, Vec2 anchor, Vec2 size,
            const std::string& keyOrText, float fontSize, bool literal = false);
// A button with a picture and an optional label (a localisation key).
Button& MakeButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 size,
                   const std::string& resource, const std::string& labelKey,
                   std::function<void()> onClick);
// A dimmed full-screen modal with a dialog box in the middle; returns the box.
Node& Dialog(Node& parent, const std::string& name, Vec2 boxSize);
// A full-screen background picture (drawn for 1080 x 1920) that covers the whole window at
// every shape without being stretched; returns its node.
Node& Background(Node& parent, const std::string& resource, Vec2 pictureSize = {1080, 1920});
// Keeps a node placed on the canvas (by Place, at `anchor`) as far from the safe area's edges
// as the anchor puts it from the edges of a 9:16 screen; `stretchAcross` spans the safe
// width (bars). The node's parent must cover the canvas.
void PinToSafeArea(Node& node, Vec2 anchor, bool stretchAcross = false);
// Keeps a node placed on the canvas at `anchor` as far from the middle of the safe area as
// from the middle of a 9:16 screen: the logo, gauge and texts of a full-screen cover keep
// their places around what is in the middle.
void PinToMiddle(Node& node, Vec2 anchor);

}  // namespace ui
}  // namespace catcorp
