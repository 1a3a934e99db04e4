#include "platform/tween.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"

namespace catcorp {

namespace {

// Exact at both ends (a + (b - a) * 1 can miss b by a rounding step).
float lerp(float a, float b, float t) {
    return a * (1.0f - t) + b * t;
}

// Frame lengths summed in floating point miss a step's end by a hair; closer than this counts
// as arrived, so a 0.3 s step run as six 0.05 s frames ends on the sixth.
constexpr double kTimeEpsilon = 1e-7;

TweenStep::Track nodeTrack(Node* node, std::function<void()> capture,
                           std::function<void(float)> apply) {
    TweenStep::Track tr;
    tr.capture = std::move(capture);
    tr.apply = std::move(apply);
    if (node) {
        tr.life = node->lifeToken();
        tr.bound = true;
    }
    return tr;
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

TweenSequence& TweenSequence::moveTo(Vec3 position, double seconds, Ease ease) {
    Node* n = target_;
    if (!n)
        return untargeted(seconds);
    auto from = std::make_shared<Vec3>();
    TweenStep step;
    step.duration = seconds;
    step.ease = ease;
    step.tracks.push_back(nodeTrack(
        n, [n, from] { *from = n->position(); },
        [n, from, position](float t) {
            n->setPosition(Vec3{lerp(from->x, position.x, t), lerp(from->y, position.y, t),
                                lerp(from->z, position.z, t)});
        }));
    return push(std::move(step));
}

TweenSequence& TweenSequence::moveTo(Vec2 position, double seconds, Ease ease) {
    Node* n = target_;
    if (!n)
        return untargeted(seconds);
    auto from = std::make_shared<Vec2>();
    TweenStep step;
    step.duration = seconds;
    step.ease = ease;
    step.tracks.push_back(nodeTrack(
        n, [n, from] { *from = n->position().xy(); },
        [n, from, position](float t) {
            n->setPosition(Vec2{lerp(from->x, position.x, t), lerp(from->y, position.y, t)});
        }));
    return push(std::move(step));
}

TweenSequence& TweenSequence::moveBy(Vec2 delta, double seconds, Ease ease) {
    Node* n = target_;
    if (!n)
        return untargeted(seconds);
    auto from = std::make_shared<Vec2>();
    TweenStep step;
    step.duration = seconds;
    step.ease = ease;
    step.tracks.push_back(nodeTrack(
        n, [n, from] { *from = n->position().xy(); },
        [n, from, delta](float t) { n->setPosition(*from + delta * t); }));
    return push(std::move(step));
}

TweenSequence& TweenSequence::scaleTo(Vec2 scale, double seconds, Ease ease) {
    Node* n = target_;
    if (!n)
        return untargeted(seconds);
    auto from = std::make_shared<Vec2>();
    TweenStep step;
    step.duration = seconds;
    step.ease = ease;
    step.tracks.push_back(nodeTrack(
        n, [n, from] { *from = n->scale(); },
        [n, from, scale](float t) {
            n->setScale(Vec2{lerp(from->x, scale.x, t), lerp(from->y, scale.y, t)});
        }));
    return push(std::move(step));
}

TweenSequence& TweenSequence::rotateTo(float degrees, double seconds, Ease ease) {
    Node* n = target_;
    if (!n)
        return untargeted(seconds);
    auto from = std::make_shared<float>();
    TweenStep step;
    step.duration = seconds;
    step.ease = ease;
    step.tracks.push_back(nodeTrack(
        n, [n, from] { *from = n->rotation(); },
        [n, from, degrees](float t) { n->setRotation(lerp(*from, degrees, t)); }));
    return push(std::move(step));
}

TweenSequence& TweenSequence::colorTo(Color color, double seconds, Ease ease) {
    Node* n = target_;
    if (!n)
        return untargeted(seconds);
    auto from = std::make_shared<Color>();
    TweenStep step;
    step.duration = seconds;
    step.ease = ease;
    step.tracks.push_back(nodeTrack(
        n, [n, from] { *from = n->tint(); },
        [n, from, color](float t) {
            n->setTint(Color{lerp(from->r, color.r, t), lerp(from->g, color.g, t),
                             lerp(from->b, color.b, t), lerp(from->a, color.a, t)});
        }));
    return push(std::move(step));
}

TweenSequence& TweenSequence::fadeTo(float alpha, double seconds, Ease ease) {
    Node* n = target_;
    if (!n)
        return untargeted(seconds);
    auto from = std::make_shared<float>();
    TweenStep step;
    step.duration = seconds;
    step.ease = ease;
    step.tracks.push_back(nodeTrack(
        n, [n, from] { *from = n->alpha(); },
        [n, from, alpha](float t) { n->setAlpha(lerp(*from, alpha, t)); }));
    return push(std::move(step));
}

TweenSequence& TweenSequence::value(float from, float to, double seconds,
                                    std::function<void(float)> apply, Ease ease) {
    TweenStep step;
    step.duration = seconds;
    step.ease = ease;
    TweenStep::Track tr;
    tr.capture = [] {};
    tr.apply = [from, to, apply = std::move(apply)](float t) {
        if (apply)
            apply(lerp(from, to, t));
    };
    step.tracks.push_back(std::move(tr));
    return push(std::move(step));
}

TweenSequence& TweenSequence::wait(double seconds) {
    TweenStep step;
    step.duration = seconds;
    step.ease = Ease::Linear;
    return push(std::move(step));
}

TweenSequence& TweenSequence::call(std::function<void()> f) {
    TweenStep step;
    step.duration = 0.0;
    step.call = std::move(f);
    return push(std::move(step));
}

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
    loops_ = count == 0 ? 1 : count;
    return *this;
}

// ---------------------------------------------------------------- Tweener

struct Tweener::Running {
    std::uint64_t id = 0;
    const Node* target = nullptr;
    TweenSequence seq;
    std::size_t step = 0;
    double elapsed = 0.0;  // in the current step
    bool stepStarted = false;
    int loopsDone = 0;
    bool dead = false;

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
    r->target = sequence.target();
    r->seq = std::move(sequence);
    TweenHandle h{r->id};
    running_.push_back(std::move(r));
    return h;
}

TweenHandle Tweener::moveTo(Node& node, Vec3 position, double seconds, Ease ease,
                            std::function<void()> done) {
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

TweenHandle Tweener::moveCamera(Camera& camera, Vec2 position, double seconds, Ease ease,
                                std::function<void()> done) {
    auto from = std::make_shared<Vec2>();
    TweenStep step;
    step.duration = seconds;
    step.ease = ease;
    TweenStep::Track tr;
    Camera* cam = &camera;
    tr.capture = [cam, from] { *from = cam->position().xy(); };
    tr.apply = [cam, from, position](float t) {
        cam->setPosition(Vec2{lerp(from->x, position.x, t), lerp(from->y, position.y, t)});
    };
    step.tracks.push_back(std::move(tr));
    TweenSequence seq;
    seq.steps_.push_back(std::move(step));
    seq.onComplete(std::move(done));
    return start(std::move(seq));
}

void Tweener::finish(Running& r, bool runComplete) {
    if (r.dead)
        return;
    if (runComplete && r.targetsAlive()) {
        // Jump to the end: every remaining step writes its end value, calls run in order.
        for (; r.step < r.seq.steps_.size(); ++r.step) {
            TweenStep& s = r.seq.steps_[r.step];
            if (!r.stepStarted) {
                for (auto& tr : s.tracks)
                    tr.capture();
            }
            r.stepStarted = false;
            for (auto& tr : s.tracks)
                tr.apply(1.0f);
            if (s.call)
                s.call();
        }
    }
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
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Running& r = *running_[i];
        if (r.target == &node && !r.dead)
            finish(r, complete);
    }
}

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
        double budget = dt;
        while (!r->dead) {
            if (!r->targetsAlive()) {
                r->dead = true;
                break;
            }
            if (r->step >= r->seq.steps_.size()) {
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
                finish(*r, false);
                if (r->seq.onComplete_) {
                    auto done = std::move(r->seq.onComplete_);
                    done();
                }
                break;
            }
            TweenStep& s = r->seq.steps_[r->step];
            if (!r->stepStarted) {
                for (auto& tr : s.tracks)
                    tr.capture();
                r->stepStarted = true;
                r->elapsed = 0.0;
            }
            double remaining = s.duration - r->elapsed;
            if (budget >= remaining - kTimeEpsilon) {
                budget -= std::max(0.0, remaining);
                for (auto& tr : s.tracks)
                    tr.apply(1.0f);
                ++r->step;
                r->stepStarted = false;
                r->elapsed = 0.0;
                if (s.call)
                    s.call();
                continue;
            }
            r->elapsed += budget;
            auto t = static_cast<float>(r->elapsed / s.duration);
            float e = applyEase(s.ease, t);
            for (auto& tr : s.tracks)
                tr.apply(e);
            break;
        }
    }
    std::erase_if(running_, [](const std::unique_ptr<Running>& r) { return r->dead; });
    updating_ = false;
}

}  // namespace catcorp
