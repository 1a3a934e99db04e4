/*
 * Shows and hides dialogs with a two-step scale animation, after stopping the tweens already on
 * the node.
 */
#include "platform/dialog_animation.h"

#include "platform/scene/node.h"

namespace catcorp {

TweenHandle popOpen(Tweener& tweens, Node& dialog, std::function<void()> done) {
    // Comes before the scale is reset, so that an older tween cannot go on changing it.
    tweens.killAll(dialog);
    dialog.setScale(0.0f);
    dialog.setActive(true);
    TweenSequence seq(&dialog);
    seq.scaleTo(DialogPop::kOvershoot, DialogPop::kFirstSeconds)
        .scaleTo(1.0f, DialogPop::kSecondSeconds)
        .onComplete(std::move(done));
    return tweens.start(std::move(seq));
}

TweenHandle popClose(Tweener& tweens, Node& dialog, std::function<void()> done) {
    tweens.killAll(dialog);
    Node* n = &dialog;
    TweenSequence seq(&dialog);
    // Hiding is a step of the sequence, not left to done, so it needs no callback. The step holds
    // a plain pointer to the node.
    seq.scaleTo(DialogPop::kOvershoot, DialogPop::kFirstSeconds)
        .scaleTo(0.0f, DialogPop::kSecondSeconds)
        .call([n] {
            n->setActive(false);
            // Ready to be shown again by plain setActive(true).
            n->setScale(1.0f);
        })
        .onComplete(std::move(done));
    return tweens.start(std::move(seq));
}

}  // namespace catcorp
