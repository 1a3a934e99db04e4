/*
 * Helpers that build the common pieces of the game's screens as child nodes. Place and Fill create
 * the nodes, at an anchor with a fixed size or stretched over the parent, and the larger helpers
 * put pictures, texts and buttons on them. The references returned are to parts held in the node
 * tree, so callers can go on adjusting them.
 */
#include "core/ui_kit.h"

#include "platform/scene/button.h"
#include "platform/scene/cover_fitter.h"
#include "platform/scene/image.h"
#include "platform/scene/node.h"
#include "platform/scene/safe_area.h"
#include "platform/scene/text.h"

namespace catcorp::ui {

Node& Place(Node& parent, const std::string& name, Vec2 anchor, Vec2 size) {
    Node& node = parent.createChild(name);
    node.setAnchor(anchor);
    node.setSize(size);
    return node;
}

Node& Fill(Node& parent, const std::string& name) {
    Node& node = parent.createChild(name);
    node.stretchToParent();
    return node;
}

Image& Picture(Node& node, const std::string& resource) {
    return node.add<Image>(resource);
}

// With `literal` the string is shown as it stands; otherwise it is a text key and the component
// starts out blank until setKey.
Text& Label(Node& parent, const std::string& name, Vec2 anchor, Vec2 size,
            const std::string& keyOrText, float fontSize, bool literal) {
    Node& node = Place(parent, name, anchor, size);
    Text& text = node.add<Text>(literal ? keyOrText : std::string(), fontSize);
    if (!literal) {
        text.setKey(keyOrText);
    }
    text.setColor(kInk);
    text.setWrap(true);
    return text;
}

Button& MakeButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 size,
                   const std::string& resource, const std::string& labelKey,
                   std::function<void()> onClick) {
    Node& node = Place(parent, name, anchor, size);
    Image& face = Picture(node, resource);
    Button& button = node.add<Button>(std::move(onClick));
    // The face is made first so the button can take it as its target graphic.
    button.setTargetGraphic(&face);
    // An empty key makes a button with a picture only, such as a check box.
    if (!labelKey.empty()) {
        // A label is one line kept clear of the button's rounded ends, shrinking to fit a
        // longer language rather than spilling over the button.
        Node& labelNode = Fill(node, "Label");
        // The size of a stretched node is relative to its parent: -32 leaves 16 units free at each
        // end, so a 360-wide button has 328 for its label.
        labelNode.setSize({-32, 0});
        Text& label = labelNode.add<Text>(std::string(), 44.0f);
        label.setKey(labelKey);
        label.setBold(true);
        label.setWrap(false);
        label.setAutoSize(28);
        label.setColor(kInk);
        // The label lies over the face and must not take the press meant for the button.
        label.setRaycastTarget(false);
    }
    return button;
}

// Returns the inner box, where the caller puts its content, not the full-screen node that carries
// `name`. That outer node starts inactive, so the dialog stays hidden until it is activated. The
// dim layer is created before the box to lie beneath it.
Node& Dialog(Node& parent, const std::string& name, Vec2 boxSize) {
    Node& modal = Fill(parent, name);
    Node& dim = Fill(modal, "Dim");
    Picture(dim, "Common/dim");  // catches presses meant for what lies below
    Node& box = Place(modal, "Box", {0.5f, 0.5f}, boxSize);
    Picture(box, "Common/dialog").setOpaque(true);  // what is behind the box is out of sight
    modal.setActive(false);
    return box;
}

Node& Background(Node& parent, const std::string& resource, Vec2 pictureSize) {
    Node& node = parent.createChild("Background");
    Picture(node, resource).setOpaque(true);
    // Applied at once, so the picture is already fitted when the node is returned; the two pin
    // helpers below do likewise.
    node.add<CoverFitter>(pictureSize).apply();
    return node;
}

void PinToSafeArea(Node& node, Vec2 anchor, bool stretchAcross) {
    node.add<SafeAreaAnchor>(anchor, stretchAcross).apply();
}

void PinToMiddle(Node& node, Vec2 anchor) {
    node.add<SafeAreaAnchor>(anchor, false, SafeAreaAnchor::Follow::Middle).apply();
}

}  // namespace catcorp::ui
