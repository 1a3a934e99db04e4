/*
 * Builds timed animations as lists of steps and plays them forward one update at a time.
 * TweenSequence methods append steps whose tracks hold a capture and an apply function;
 * Tweener::start() moves the sequence into a Running, which keeps the current step, the time spent
 * in it and the passes done. In update() a step captures its start values when it begins, writes
 * eased values while under way and writes its end values on arrival. Ending a tween sets its dead
 * flag, which the queries respect at once; the entry itself is erased at the end of update(), so
 * entries keep their index while callbacks run.
 */
#include "platform/tween.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "platform/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"

namespace catcorp {

namespace {

// Exact at both ends (a + (b - a) * 1 can miss b by a rounding step).
float lerp(float a, float b, float t) {
    // For a = 2, b = 10, t = 0.25 this gives 1.5 + 2.5 = 4.
    return a * (1.0f - t) + b * t;
}

Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return Vec2{lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return Vec3{lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}

Color lerp(Color a, Color b, float t) {
    return Color{lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Frame lengths summed in floating point miss a step's end by a hair; closer than this counts
// as arrived, so a 0.3 s step run as six 0.05 s frames ends on the sixth.
constexpr double kTimeEpsilon = 1e-7;

// A track on one property of an object: read(object) is remembered when the step begins, and
// write(object, start, t) is called with the eased progress after.
template <class Target, class Read, class Write>
TweenStep::Track propertyTrack(Target* target, Read read, Write write) {
    using Value = std::decay_t<std::invoke_result_t<Read&, Target&>>;
    // Shared because capture writes the start value and apply reads it later, from two separate
    // std::function objects. Value is decayed, so the start is a copy even if read returns a
    // reference.
    auto from = std::make_shared<Value>();
    TweenStep::Track tr;
    tr.capture = [target, from, read] { *from = read(*target); };
    tr.apply = [target, from, write](float t) { write(*target, *from, t); };
    return tr;
}

TweenStep timedStep(double seconds, Ease ease, TweenStep::Track track) {
    TweenStep step;
    step.duration = seconds;
    step.ease = ease;
    step.tracks.push_back(std::move(track));
    return step;
}

}  // namespace

// ---------------------------------------------------------------- TweenSequence

TweenSequence& TweenSequence::untargeted(double seconds) {
    // A node tween built without a node: keep the timing of the sequence, move nothing.
    logWarning("tween", "a node tween was built without a target node; it only waits");
    return wait(seconds);
}

TweenSequence& TweenSequence::push(TweenStep step) {
    steps_.push_back(std::move(step));
    return *this;
}

template <class Read, class Write>
TweenSequence& TweenSequence::nodeTween(double seconds, Ease ease, Read read, Write write) {
    Node* n = target_;
    if (!n)
        return untargeted(seconds);
    TweenStep::Track tr = propertyTrack(n, std::move(read), std::move(write));
    // Once the node is destroyed the tween stops.
    tr.life = n->lifeToken();
    // A default weak_ptr also reports expired, so this flag tells a track whose node is gone from
    // one that never had a node.
    tr.bound = true;
    return push(timedStep(seconds, ease, std::move(tr)));
}

TweenSequence& TweenSequence::moveTo(Vec3 position, double seconds, Ease ease) {
    return nodeTween(
        seconds, ease, [](const Node& n) { return n.position(); },
        [position](Node& n, Vec3 from, float t) { n.setPosition(lerp(from, position, t)); });
}

TweenSequence& TweenSequence::moveTo(Vec2 position, double seconds, Ease ease) {
    return nodeTween(
        seconds, ease, [](const Node& n) { return n.position().xy(); },
        [position](Node& n, Vec2 from, float t) { n.setPosition(lerp(from, position, t)); });
}

// The end depends on where the node stands when the step begins: from x = 100 with delta 50, t =
// 0.5 gives 125. Start is captured anew on each pass, so three loops move it by 150 in all.
TweenSequence& TweenSequence::moveBy(Vec2 delta, double seconds, Ease ease) {
    return nodeTween(
        seconds, ease, [](const Node& n) { return n.position().xy(); },
        [delta](Node& n, Vec2 from, float t) { n.setPosition(from + delta * t); });
}

TweenSequence& TweenSequence::scaleTo(Vec2 scale, double seconds, Ease ease) {
    return nodeTween(
        seconds, ease, [](const Node& n) { return n.scale(); },
        [scale](Node& n, Vec2 from, float t) { n.setScale(lerp(from, scale, t)); });
}

TweenSequence& TweenSequence::rotateTo(float degrees, double seconds, Ease ease) {
    return nodeTween(
        seconds, ease, [](const Node& n) { return n.rotation(); },
        [degrees](Node& n, float from, float t) { n.setRotation(lerp(from, degrees, t)); });
}

TweenSequence& TweenSequence::colorTo(Color color, double seconds, Ease ease) {
    return nodeTween(
        seconds, ease, [](const Node& n) { return n.tint(); },
        [color](Node& n, Color from, float t) { n.setTint(lerp(from, color, t)); });
}

TweenSequence& TweenSequence::fadeTo(float alpha, double seconds, Ease ease) {
    return nodeTween(
        seconds, ease, [](const Node& n) { return n.alpha(); },
        [alpha](Node& n, float from, float t) { n.setAlpha(lerp(from, alpha, t)); });
}

TweenSequence& TweenSequence::value(float from, float to, double seconds,
                                    std::function<void(float)> apply, Ease ease) {
    TweenStep::Track tr;
    // beginStep() calls capture without testing it, and calling an empty std::function throws,
    // hence the lambda that does nothing.
    tr.capture = [] {};
    tr.apply = [from, to, apply = std::move(apply)](float t) {
        if (apply)
            apply(lerp(from, to, t));
    };
    return push(timedStep(seconds, ease, std::move(tr)));
}

TweenSequence& TweenSequence::wait(double seconds) {
    TweenStep step;
    step.duration = seconds;
    // Without tracks the ease has no effect, but it applies to tracks that with() adds to this
    // wait.
    step.ease = Ease::Linear;
    return push(std::move(step));
}

TweenSequence& TweenSequence::call(std::function<void()> f) {
    TweenStep step;
    // Zero length makes the step arrive in the same update that reaches it, without using up any
    // of the frame's time.
    step.duration = 0.0;
    step.call = std::move(f);
    return push(std::move(step));
}

// On an empty sequence the other's steps are taken over whole and stay consecutive. Otherwise the
// tracks of all its steps join the last step and run side by side under that step's ease, for the
// longest duration: 0.2 s joined with 0.5 s lasts 0.5 s.
TweenSequence& TweenSequence::with(TweenSequence other) {
    if (steps_.empty()) {
        for (auto& s : other.steps_)
            steps_.push_back(std::move(s));
        return *this;
    }
    TweenStep& last = steps_.back();
    for (auto& s : other.steps_) {
        for (auto& tr : s.tracks)
            last.tracks.push_back(std::move(tr));
        last.duration = std::max(last.duration, s.duration);
    }
    return *this;
}

TweenSequence& TweenSequence::onComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
}

TweenSequence& TweenSequence::loops(int count) {
    // Zero counts as one pass; a negative count repeats without end.
    loops_ = count == 0 ? 1 : count;
    return *this;
}

// ---------------------------------------------------------------- Tweener

struct Tweener::Running {
    std::uint64_t id = 0;
    // Compared with node addresses but never dereferenced, so it may outlive the node. Null for
    // value and camera tweens.
    const Node* target = nullptr;
    TweenSequence seq;
    std::size_t step = 0;
    double elapsed = 0.0;  // in the current step
    bool stepStarted = false;
    int loopsDone = 0;
    bool dead = false;

    // The step's tracks remember where they start from.
    void beginStep(TweenStep& s) {
        for (auto& tr : s.tracks)
            tr.capture();
        stepStarted = true;
        elapsed = 0.0;
    }

    // The step writes its end values, the sequence moves past it, then its call runs.
    void arrive(TweenStep& s) {
        for (auto& tr : s.tracks)
            tr.apply(1.0f);
        // Moving on before the call means that a callback which completes this same tween
        // continues with the next step instead of running this one again.
        ++step;
        stepStarted = false;
        elapsed = 0.0;
        if (s.call)
            s.call();
    }

    bool targetsAlive() const {
        for (const auto& s : seq.steps_) {
            for (const auto& tr : s.tracks) {
                if (tr.bound && tr.life.expired())
                    return false;
            }
        }
        return true;
    }
};

Tweener::Tweener() = default;
Tweener::~Tweener() = default;

TweenHandle Tweener::start(TweenSequence sequence) {
    auto r = std::make_unique<Running>();
    r->id = nextId_++;
    // Has to be read before the sequence is moved from.
    r->target = sequence.target();
    r->seq = std::move(sequence);
    TweenHandle h{r->id};
    running_.push_back(std::move(r));
    return h;
}

TweenHandle Tweener::moveTo(Node& node, Vec3 position, double seconds, Ease ease,
                            std::function<void()> done) {
    // The builder methods return a reference to the temporary, which lives until the whole
    // expression ends; std::move lets start() take its contents without copying the steps.
    return start(std::move(
        TweenSequence(&node).moveTo(position, seconds, ease).onComplete(std::move(done))));
}

TweenHandle Tweener::scaleTo(Node& node, Vec2 scale, double seconds, Ease ease,
                             std::function<void()> done) {
    return start(
        std::move(TweenSequence(&node).scaleTo(scale, seconds, ease).onComplete(std::move(done))));
}

TweenHandle Tweener::colorTo(Node& node, Color color, double seconds, Ease ease,
                             std::function<void()> done) {
    return start(
        std::move(TweenSequence(&node).colorTo(color, seconds, ease).onComplete(std::move(done))));
}

TweenHandle Tweener::fadeTo(Node& node, float alpha, double seconds, Ease ease,
                            std::function<void()> done) {
    return start(
        std::move(TweenSequence(&node).fadeTo(alpha, seconds, ease).onComplete(std::move(done))));
}

TweenHandle Tweener::value(float from, float to, double seconds, std::function<void(float)> apply,
                           Ease ease, std::function<void()> done) {
    return start(std::move(TweenSequence()
                               .value(from, to, seconds, std::move(apply), ease)
                               .onComplete(std::move(done))));
}

// The track isn't bound to a life token, so the camera must outlive the tween or the tween must be
// killed first.
TweenHandle Tweener::moveCamera(Camera& camera, Vec2 position, double seconds, Ease ease,
                                std::function<void()> done) {
    TweenSequence seq;
    seq.push(timedStep(seconds, ease,
                       propertyTrack(
                           &camera, [](const Camera& cam) { return cam.position().xy(); },
                           [position](Camera& cam, Vec2 from, float t) {
                               cam.setPosition(lerp(from, position, t));
                           })));
    seq.onComplete(std::move(done));
    return start(std::move(seq));
}

// Ends a tween once; later calls return at the dead flag. With runComplete the rest of the current
// pass is played out, but further loops are not. If a bound node is gone, the writes and calls are
// skipped and onComplete still runs.
void Tweener::finish(Running& r, bool runComplete) {
    if (r.dead)
        return;
    if (runComplete && r.targetsAlive()) {
        // Jump to the end: every remaining step writes its end value, calls run in order.
        while (r.step < r.seq.steps_.size()) {
            TweenStep& s = r.seq.steps_[r.step];
            // A step under way keeps its captured start. Capturing again would shift a moveBy: 50
            // from x = 100, completed at 125, would end at 175 instead of 150.
            if (!r.stepStarted)
                r.beginStep(s);
            r.arrive(s);
        }
    }
    // Set before onComplete, so a callback that kills this tween again has no effect.
    r.dead = true;
    if (runComplete && r.seq.onComplete_) {
        auto done = std::move(r.seq.onComplete_);
        done();
    }
}

void Tweener::kill(TweenHandle handle, bool complete) {
    for (auto& r : running_) {
        if (r->id == handle.id && !r->dead)
            finish(*r, complete);
    }
}

void Tweener::killAll(const Node& node, bool complete) {
    // Goes by index and reads the size each time because onComplete may start a tween and make the
    // vector reallocate. The reference below stays valid, as each Running is allocated on its own.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Running& r = *running_[i];
        if (r.target == &node && !r.dead)
            finish(r, complete);
    }
}

// Runs no callbacks and writes no end values.
void Tweener::killAll() {
    for (auto& r : running_)
        r->dead = true;
}

bool Tweener::isRunning(TweenHandle handle) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const auto& r) { return r->id == handle.id && !r->dead; });
}

bool Tweener::isTweening(const Node& node) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const auto& r) { return r->target == &node && !r->dead; });
}

std::size_t Tweener::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const auto& r) { return !r->dead; }));
}

void Tweener::update(double dt) {
    if (updating_)
        return;
    updating_ = true;
    // Tweens started by callbacks during this update begin on the next one.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running* r = running_[i].get();
        if (r->dead)
            continue;
        // Time left over from one step flows into the next: with dt = 0.5, a step with 0.3 s
        // remaining arrives and the following one gets 0.2 s.
        double budget = dt;
        while (!r->dead) {
            // Checked on every pass, since the previous step's call may have destroyed the node.
            // This way of ending skips onComplete.
            if (!r->targetsAlive()) {
                r->dead = true;
                break;
            }
            if (r->step >= r->seq.steps_.size()) {
                // With loops_ = 3 the count reaches 1 and 2, which start another pass, then 3,
                // which finishes. A sequence without steps finishes on its first update.
                ++r->loopsDone;
                bool again = r->seq.loops_ < 0 || r->loopsDone < r->seq.loops_;
                if (again && !r->seq.steps_.empty()) {
                    r->step = 0;
                    r->elapsed = 0.0;
                    r->stepStarted = false;
                    // A loop of zero-length steps would spin: continue next frame.
                    if (budget <= 0.0)
                        break;
                    continue;
                }
                // Every step has arrived: nothing is left to write, only onComplete to run.
                finish(*r, true);
                break;
            }
            TweenStep& s = r->seq.steps_[r->step];
            if (!r->stepStarted)
                r->beginStep(s);
            double remaining = s.duration - r->elapsed;
            if (budget >= remaining - kTimeEpsilon) {
                // A negative duration must not add time to the budget. Arriving early by the
                // tolerance can leave the budget a hair below zero, which still lets a zero-length
                // step arrive in this update.
                budget -= std::max(0.0, remaining);
                r->arrive(s);
                continue;
            }
            r->elapsed += budget;
            // Given a dt that isn't negative, zero-length steps have arrived above, so the
            // duration is positive here. 0.1 s into a 0.4 s step gives t = 0.25.
            auto t = static_cast<float>(r->elapsed / s.duration);
            float e = applyEase(s.ease, t);
            for (auto& tr : s.tracks)
                tr.apply(e);
            break;
        }
    }
    // The one place where entries are removed; a tween killed between updates stays in the list,
    // flagged dead, until here.
    std::erase_if(running_, [](const std::unique_ptr<Running>& r) { return r->dead; });
    updating_ = false;
}

}  // namespace catcorp
