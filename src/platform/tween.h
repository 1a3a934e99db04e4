#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/easing.h"
#include "platform/geometry.h"

namespace catcorp {

class Node;
class Camera;

struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TweenHandle&) const = default;
};

// One step of a tween sequence: several tracks that run together for `duration` seconds,
// a pure wait, or a callback. Build them with the helpers below.
struct TweenStep {
    // A track reads its start value when the step begins and writes eased values after.
    struct Track {
        std::function<void()> capture;       // remembers the start value
        std::function<void(float t)> apply;  // t = eased progress 0..1
        // The node the track writes to, if any: once it is destroyed the tween stops.
        std::weak_ptr<const int> life;
        bool bound = false;
    };
    std::vector<Track> tracks;
    double duration = 0.0;
    Ease ease = Ease::OutQuad;
    std::function<void()> call;  // runs when the step is reached
};

// Builder of a sequence of steps on one target node (the target may also be null for pure
// value tweens). Steps run one after another; with() adds a track to the last step so it runs
// alongside it.
class TweenSequence {
  public:
    explicit TweenSequence(Node* target = nullptr) : target_(target) {}

    TweenSequence& moveTo(Vec3 position, double seconds, Ease ease = Ease::OutQuad);
    TweenSequence& moveTo(Vec2 position, double seconds, Ease ease = Ease::OutQuad);
    TweenSequence& moveBy(Vec2 delta, double seconds, Ease ease = Ease::OutQuad);
    TweenSequence& scaleTo(Vec2 scale, double seconds, Ease ease = Ease::OutQuad);
    TweenSequence& scaleTo(float scale, double seconds, Ease ease = Ease::OutQuad) {
        return scaleTo(Vec2{scale, scale}, seconds, ease);
    }
    TweenSequence& rotateTo(float degrees, double seconds, Ease ease = Ease::OutQuad);
    // The node's tint (all four channels) or only its alpha.
    TweenSequence& colorTo(Color color, double seconds, Ease ease = Ease::OutQuad);
    TweenSequence& fadeTo(float alpha, double seconds, Ease ease = Ease::OutQuad);
    // Any float: apply(value) is called each frame with the value between from and to.
    TweenSequence& value(float from, float to, double seconds, std::function<void(float)> apply,
                         Ease ease = Ease::OutQuad);
    TweenSequence& wait(double seconds);
    TweenSequence& call(std::function<void()> f);
    // Makes the last added step also run this other step's tracks (same duration/ease as given).
    TweenSequence& with(TweenSequence other);

    // Runs when the whole sequence finished (not when killed without completing).
    TweenSequence& onComplete(std::function<void()> f);
    // Repeats the whole sequence; -1 forever.
    TweenSequence& loops(int count);

    Node* target() const { return target_; }
    const std::vector<TweenStep>& steps() const { return steps_; }

  private:
    friend class Tweener;
    TweenSequence& push(TweenStep step);
    TweenSequence& untargeted(double seconds);
    // One step that eases a property of the target node: read(node) when the step begins,
    // write(node, start, t) after.
    template <class Read, class Write>
    TweenSequence& nodeTween(double seconds, Ease ease, Read read, Write write);

    Node* target_;
    std::vector<TweenStep> steps_;
    std::function<void()> onComplete_;
    int loops_ = 1;
};

// Runs tweens in game time. A tween on a node stops by itself when the node is destroyed;
// completion callbacks run on the loop thread after the final values were written.
class Tweener {
  public:
    Tweener();
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    TweenHandle start(TweenSequence sequence);

    // Shorthands for single tweens.
    TweenHandle moveTo(Node& node, Vec3 position, double seconds, Ease ease = Ease::OutQuad,
                       std::function<void()> done = {});
    TweenHandle scaleTo(Node& node, Vec2 scale, double seconds, Ease ease = Ease::OutQuad,
                        std::function<void()> done = {});
    TweenHandle colorTo(Node& node, Color color, double seconds, Ease ease = Ease::OutQuad,
                        std::function<void()> done = {});
    TweenHandle fadeTo(Node& node, float alpha, double seconds, Ease ease = Ease::OutQuad,
                       std::function<void()> done = {});
    TweenHandle value(float from, float to, double seconds, std::function<void(float)> apply,
                      Ease ease = Ease::OutQuad, std::function<void()> done = {});
    // The camera (not a node) glides to a position.
    TweenHandle moveCamera(Camera& camera, Vec2 position, double seconds, Ease ease = Ease::OutQuad,
                           std::function<void()> done = {});

    // Stops a tween. With complete = true the end values are written and onComplete runs.
    void kill(TweenHandle handle, bool complete = false);
    // Stops every tween on this node.
    void killAll(const Node& node, bool complete = false);
    void killAll();
    bool isRunning(TweenHandle handle) const;
    bool isTweening(const Node& node) const;
    std::size_t runningCount() const;

    // Advances every tween by dt seconds.
    void update(double dt);

  private:
    struct Running;
    void finish(Running& r, bool runComplete);
    std::vector<std::unique_ptr<Running>> running_;
    std::uint64_t nextId_ = 1;
    bool updating_ = false;
};

}  // namespace catcorp
