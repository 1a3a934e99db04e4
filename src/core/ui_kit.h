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

}  // namespace ui
}  // namespace catcorp
