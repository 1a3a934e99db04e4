/*
 * Turns a cat's kind, number and pose into sprites under a scene node. FigureBook loads a JSON
 * list of figure parts and keeps it by route, LookOf chooses a route and whether to mirror it, and
 * DressFigure draws that look and records it in the node's DeskFigure. A route the book lacks is
 * drawn as one sprite, so cats still get a figure when the list is absent or unreadable.
 */
#include "cats/desk_figure.h"

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "figures";
constexpr const char* kFigureList = "sprites/Animation/figures.json";
// The generator draws in figure units: 100 to the world unit.
constexpr float kUnitsPerWorldUnit = 100.0f;
// A whole figure's size, for the fallback sprite.
constexpr Vec2 kFigureSize{0.60f, 0.768f};

// Poses 2 and 4 share a name, as do 3 and 5; LookOf settles which side they face. An unknown pose
// falls back to the front.
std::string PoseName(int pose) {
    switch (pose) {
        case 1:
            return "front_work";
        case 2:
        case 4:
            return "side_work";
        case 3:
        case 5:
            return "side_playing";
        default:
            return "front_work";
    }
}

}  // namespace

FigureBook::FigureBook(const AssetPaths& paths) {
    auto text =
        paths.file(kFigureList) ? paths.readText("sprites/Animation/figures") : std::nullopt;
    if (!text) {
        logError(kLog, std::string(kFigureList) + " not found; cats are drawn as whole figures");
        return;
    }
    // One missing field or wrong type in any figure throws and ends the loading of the whole list.
    try {
        const auto list = nlohmann::json::parse(*text);
        const float scale = list.value("unitsPerWorldUnit", kUnitsPerWorldUnit);
        for (const auto& [route, figure] : list.at("figures").items()) {
            std::vector<FigurePart> parts;
            for (const auto& part : figure.at("parts")) {
                // With a scale of 100, a centre of (10, -20) becomes (0.1, 0.2); the size is
                // divided the same way but keeps its sign.
                const auto& c = part.at("center");
                const auto& s = part.at("size");
                // The generator's y runs down; the world's up.
                parts.push_back(FigurePart{
                    part.at("name").get<std::string>(), part.at("sprite").get<std::string>(),
                    Vec2{c.at(0).get<float>() / scale, -c.at(1).get<float>() / scale},
                    Vec2{s.at(0).get<float>() / scale, s.at(1).get<float>() / scale}});
            }
            figures_.emplace(route, std::move(parts));
        }
    } catch (const nlohmann::json::exception& e) {
        // Figures read before the error are dropped too, so a broken list does not leave the book
        // half filled.
        figures_.clear();
        logError(kLog, std::string(kFigureList) + " is not readable (" + e.what() +
                           "); cats are drawn as whole figures");
    }
}

// The pointer leads into the book's own map, so it must not be kept longer than the book.
const std::vector<FigurePart>* FigureBook::find(const std::string& route) const {
    auto it = figures_.find(route);
    return it == figures_.end() ? nullptr : &it->second;
}

// For rare 12 in pose 4 the base is "Animation/rare/012/side_work". If the book lacks it but has
// that route with "_R" added, the latter is used unmirrored. Otherwise the base is returned
// mirrored, even when the book has no parts for it.
FigureLook LookOf(const FigureBook& book, const std::string& kind, int number, int pose) {
    const std::string base = "Animation/" +
                             std::string(kind == "rare" || kind == "premium" ? kind : "normal") +
                             "/0" + std::to_string(number < 1 ? 1 : number) + "/" + PoseName(pose);
    const bool turned = pose == 4 || pose == 5;
    if (pose != 1 && book.find(base) == nullptr) {
        // A cat drawn for both sides of its own.
        const std::string own = base + (turned ? "_R" : "_L");
        if (book.find(own) != nullptr) {
            return FigureLook{own, false};
        }
    }
    return FigureLook{base, turned};
}

void DressFigure(Node& figure, const FigureBook& book, const std::string& kind, int number,
                 int pose) {
    const FigureLook look = LookOf(book, kind, number, pose);
    for (const auto& child : figure.children()) {
        child->destroy();
    }
    // Mirroring takes two steps: a part at x 0.1 moves to -0.1, and its sprite is flipped. With
    // the flip alone, a tail would stay on its old side.
    const float side = look.mirrored ? -1.0f : 1.0f;
    if (const std::vector<FigurePart>* parts = book.find(look.route)) {
        for (const FigurePart& part : *parts) {
            Node& node = figure.createChild(part.name);
            node.setPosition(Vec2{part.center.x * side, part.center.y});
            node.add<Sprite>(part.sprite, part.size).setFlipX(look.mirrored);
        }
    } else {
        logWarning(kLog, "no parts for " + look.route + "; drawn as one picture");
        figure.createChild("Whole").add<Sprite>(look.route, kFigureSize).setFlipX(look.mirrored);
    }
    // An existing component is reused, so its Id, Level, Floor, Position and Item keep their
    // values.
    DeskFigure* cat = figure.get<DeskFigure>();
    if (cat == nullptr) {
        cat = &figure.add<DeskFigure>();
    }
    // Kind and number are stored as passed in: a number below 1 stays so here, although the route
    // uses 1.
    cat->Kind = kind;
    cat->Number = number;
    cat->Pose = pose;
    cat->route = look.route;
    cat->mirrored = look.mirrored;
}

}  // namespace catcorp
