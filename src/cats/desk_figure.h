#pragma once

// A seated cat's figure in the building: the parts of its pose as our cat generator drew them
// (tail, body, head, prop, arms...), each its own sprite, standing still at the seat point of its
// desk. Poses 4 and 5 are the side poses turned the other way: a cat with drawings of its own
// for that side uses them, any other is mirrored. Moving the parts is the mood and dressing
// work of the cats on the map.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/component.h"

namespace catcorp {

class AssetPaths;
class Node;

// One part of a figure, in world units relative to the seat point (y up).
struct FigurePart {
    std::string name;    // "Tail", "Head", ...
    std::string sprite;  // "Animation/normal/01/front_work/Head"
    Vec2 center;
    Vec2 size;
};

// Where every part of every generated figure sits (Animation/figures.json).
class FigureBook {
  public:
    // Reads the generator's list; an unreadable list is logged and leaves the book empty.
    explicit FigureBook(const AssetPaths& paths);
    FigureBook() = default;
    bool empty() const { return figures_.empty(); }
    // The parts of a figure route ("Animation/rare/012/side_work_L"), back to front.
    const std::vector<FigurePart>* find(const std::string& route) const;

  private:
    std::map<std::string, std::vector<FigurePart>> figures_;
};

// The figure route of a cat in a pose and whether it is drawn mirrored.
struct FigureLook {
    std::string route;
    bool mirrored = false;
};
FigureLook LookOf(const FigureBook& book, const std::string& kind, int number, int pose);

// The seated cat a figure shows, as the building's figures know it.
class DeskFigure final : public Component {
  public:
    int Id = -1;  // roster index
    std::string Kind;
    int Number = 0;
    int Level = 1;
    int Floor = -1;
    int Position = -1;
    int Pose = 0;
    std::string Item;
    std::string route;  // the figure drawn
    bool mirrored = false;
};

// Draws the cat's pose into `figure` (its parts replace what it showed) and fills its
// DeskFigure. The figure of a whole sprite is used when the book has no parts for it.
void DressFigure(Node& figure, const FigureBook& book, const std::string& kind, int number,
                 int pose);

}  // namespace catcorp
