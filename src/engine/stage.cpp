/*
 * Walks a tree of nodes, combining each transform with its parent's, either to collect shapes in
 * painting order or to find what lies under a touch. touch() passes the finger to the handlers of
 * the nodes from targetsAt() and then tells the timeline that a step is over. `touchStart_` is set
 * while a touch is under way, and `captor_` names the node that has claimed it. Phase::Began
 * renews the first and clears the second, and later phases without a start are ignored.
 */
#include "engine/stage.h"

#include <algorithm>

namespace malasuerte {
namespace {

// `shows` speaks for the groups above the node, not for the node itself, and hidden nodes are
// visited too.
void walkFrom(const std::shared_ptr<Node>& node, const Transform& outer, bool shows, const Stage::Visitor& visit) {
    const Transform transform = outer * node->transform();
    visit(node, transform, shows);
    for (const auto& child : node->children) walkFrom(child, transform, shows && node->shows(), visit);
}

/// Changeable pictures are cut from their room on the pixel grid of its double-size background. Putting an unturned
/// one back on that grid keeps it sharp and seamless.
Transform onPixelGrid(Transform transform, Size size) {
    if (std::abs(transform.across.x) != 1 || std::abs(transform.down.y) != 1) return transform;
    // Rounds the near edge to a multiple of a half, not the centre: centre 153.375 with extent 45
    // gives 261.75, rounded to 262, and so a centre of 153.5 with its edge at 131.
    const auto snap = [](double centre, double extent) { return (std::nearbyint(2 * centre - extent) + extent) / 2; };
    transform.origin = {snap(transform.origin.x, size.width), snap(transform.origin.y, size.height)};
    return transform;
}

void drawPicture(Frame& frame, const Node& node, const Transform& transform, double alpha) {
    Shape shape{std::get<Picture>(node.content), onPixelGrid(transform, node.size), node.size, node.colour, alpha};
    if (node.blur == 0) {
        frame.push_back(std::move(shape));
        return;
    }
    shape.alpha *= 0.3;
    // A blur is seven faint copies spread along the node's own x axis, the outer ones first and
    // the centred one on top.
    for (const double offset : {-1.0, 1.0, -0.6, 0.6, -0.25, 0.25, 0.0}) {
        shape.transform = transform * Transform::placing({offset * node.blur, 0});
        frame.push_back(shape);
    }
}

void draw(Frame& frame, const Node& node, const Transform& outer, double outerAlpha) {
    if (!node.shows()) return;
    const Transform transform = outer * node.transform();
    const double alpha = outerAlpha * std::min(node.alpha, 1.0);
    const bool layer = std::holds_alternative<Node::Layer>(node.content);

    if (layer) {
        frame.push_back({BeginLayer{}, transform, node.size, white, alpha});
    } else if (std::holds_alternative<Picture>(node.content)) {
        drawPicture(frame, node, transform, alpha);
    } else if (const auto* fill = std::get_if<Fill>(&node.content)) {
        frame.push_back({*fill, transform, node.size, node.colour, alpha});
    } else if (const auto* paragraph = std::get_if<Paragraph>(&node.content)) {
        for (const auto& [text, box] : paragraph->lines) {
            if (text.empty()) continue;
            frame.push_back({TextLine{text, paragraph->style.font}, transform * Transform::placing(box.centre),
                             box.size, node.colour, alpha});
        }
    } else if (const auto* drawable = std::get_if<std::shared_ptr<Drawable>>(&node.content)) {
        (*drawable)->draw(frame, transform);
    }
    // A layer's alpha already stands in its BeginLayer, so the children start again from 1.
    // Passing it on would apply it twice.
    for (const auto& child : node.children) draw(frame, *child, transform, layer ? 1 : alpha);
    if (layer) frame.push_back({EndLayer{}});
}

}  // namespace

Stage::Stage(Platform& device) : platform(device), root_(std::make_shared<Node>(Node{.stage = *this})) {}

void Stage::touch(Phase phase, Point at) {
    if (phase == Phase::Began) {
        touchStart_ = at;
        captor_.reset();
    }
    if (!touchStart_) return;
    const Touch touch{phase, at, *touchStart_};
    if (phase == Phase::Ended || phase == Phase::Cancelled) touchStart_.reset();
    if (blocked_) return;

    // The targets are settled before any handler runs: what one handler reveals does not get the same touch.
    touching_ = true;
    for (const auto& target : targetsAt(at)) {
        bool handled = false;
        // The handlers are copied because one may change the node's list while it runs. Each of
        // them gets the touch, even after another has handled it; only the nodes further down are
        // then left out.
        for (const TouchHandler& handler : std::vector(target->handlers)) handled |= handler(touch);
        if (handled) break;
    }
    touching_ = false;
    timeline.stepEnded();
}

void Stage::blockTouches(bool blocked) {
    blocked_ = blocked;
    // Without a start the later phases of this touch are dropped, even if the blocking ends before
    // the finger lifts.
    if (blocked) touchStart_.reset();
}

std::vector<std::shared_ptr<Node>> Stage::targetsAt(Point at) const {
    // The captor gets the touch wherever the finger is. If its node is gone, the search goes on as
    // usual.
    if (auto captor = captor_.lock()) return {std::move(captor)};
    std::vector<std::shared_ptr<Node>> targets;
    walk([&](const std::shared_ptr<Node>& node, const Transform& transform, bool parentShows) {
        if (parentShows && node->takesTouches() && Box{{}, node->size}.contains(transform.undo(at))) {
            targets.push_back(node);
        }
    });
    std::ranges::reverse(targets);
    return targets;
}

Frame Stage::frame() const {
    Frame frame;
    draw(frame, *root_, {}, 1);
    return frame;
}

void Stage::walk(const Visitor& visit) const {
    walkFrom(root_, {}, true, visit);
}

}  // namespace malasuerte
