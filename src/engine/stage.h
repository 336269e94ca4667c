#pragma once

#include <random>

#include "engine/object.h"

namespace malasuerte {

/// The display tree with its clock: it routes touches down the tree and turns the tree into frames.
class Stage {
public:
    explicit Stage(Platform& device);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Platform& platform;
    Timeline timeline;
    std::minstd_rand random;  ///< never seeded, so effects repeat from run to run

    Object root() const { return Object(root_); }

    /// Offers one phase of the touch to the objects under the finger, top-most first, or to the one that captured it.
    void touch(Phase phase, Point at);
    void capture(std::weak_ptr<Node> node) { captor_ = std::move(node); }
    /// While blocked no touch reaches anything, and a touch that was under way is forgotten for good.
    void blockTouches(bool blocked);
    /// Whether a touch handler is running.
    bool touching() const { return touching_; }

    Frame frame() const;

    /// Calls `visit` for every node, bottom first, with its place on the canvas and whether all its groups show.
    using Visitor = std::function<void(const std::shared_ptr<Node>&, const Transform&, bool parentShows)>;
    void walk(const Visitor& visit) const;

private:
    std::vector<std::shared_ptr<Node>> targetsAt(Point at) const;

    std::shared_ptr<Node> root_;
    std::weak_ptr<Node> captor_;
    std::optional<Point> touchStart_;
    bool blocked_ = false;
    bool touching_ = false;
};

}  // namespace malasuerte
