#include "platform/input.h"

#include <algorithm>
#include <type_traits>

namespace catcorp {

void Input::push(const InputEvent& event) {
    queue_.push_back(event);
}

const Touch* Input::touch(int finger) const {
    for (const auto& t : touches_) {
        if (t.finger == finger)
            return &t;
    }
    return nullptr;
}

bool Input::primaryDown() const {
    const Touch* t = touch(0);
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Cancelled;
}

bool Input::primaryPressedThisFrame() const {
    const Touch* t = touch(0);
    return t && t->phase == TouchPhase::Began;
}

bool Input::primaryReleasedThisFrame() const {
    const Touch* t = touch(0);
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled);
}

std::vector<InputEvent> Input::beginFrame() {
    // Fingers that ended last frame are gone; the rest are stationary until they move.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }
    wheel_ = 0.0f;
    back_ = false;

    std::vector<InputEvent> applied;
    std::vector<int> changed;  // fingers that began or ended this frame
    std::vector<int> moved;    // fingers that moved this frame
    while (!queue_.empty()) {
        const InputEvent& next = queue_.front();
        if (const auto* p = std::get_if<PointerEvent>(&next)) {
            bool beginsOrEnds = p->phase != TouchPhase::Moved && p->phase != TouchPhase::Stationary;
            auto seen = [&](const std::vector<int>& list) {
                return std::find(list.begin(), list.end(), p->finger) != list.end();
            };
            // One phase per finger per frame: after a press or release, and before a release
            // that follows a move, the rest waits for the next frame. The game then always sees
            // the moves of a drag in a frame of their own before the release.
            bool ends = p->phase == TouchPhase::Ended || p->phase == TouchPhase::Cancelled;
            if (seen(changed) || (ends && seen(moved)))
                break;
            Touch* t = nullptr;
            for (auto& existing : touches_) {
                if (existing.finger == p->finger)
                    t = &existing;
            }
            if (p->phase == TouchPhase::Began) {
                if (!t) {
                    touches_.push_back(Touch{});
                    t = &touches_.back();
                }
                *t = Touch{p->finger, TouchPhase::Began, p->position, {}, p->position, p->source};
            } else if (t) {
                t->delta += p->position - t->position;
                t->position = p->position;
                if (beginsOrEnds) {
                    t->phase = p->phase;
                } else if (t->phase == TouchPhase::Stationary) {
                    t->phase = TouchPhase::Moved;
                }
            } else {
                // A move or release of a finger we never saw go down: nothing to apply.
                queue_.pop_front();
                continue;
            }
            if (beginsOrEnds)
                changed.push_back(p->finger);
            else
                moved.push_back(p->finger);
            if (p->finger == 0) {
                pointer_ = p->position;
                lastSource_ = p->source;
            }
        } else if (const auto* w = std::get_if<WheelEvent>(&next)) {
            wheel_ += w->delta;
            pointer_ = w->position;
        } else if (const auto* h = std::get_if<HoverEvent>(&next)) {
            pointer_ = h->position;
            lastSource_ = PointerSource::Mouse;
        } else if (std::holds_alternative<BackKeyEvent>(next)) {
            if (back_)
                break;  // a second press counts on the next frame
            back_ = true;
        }
        applied.push_back(next);
        queue_.pop_front();
    }
    std::stable_sort(touches_.begin(), touches_.end(),
                     [](const Touch& a, const Touch& b) { return a.finger < b.finger; });
    return applied;
}

}  // namespace catcorp
