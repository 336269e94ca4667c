/*
 * Builds and changes the tree of display nodes through weak handles. A parent's child list owns
 * its nodes, while a handle locks its node just for the length of a call. Immediate changes write
 * to the node directly; gradual ones give the stage's timeline a reference to the same property,
 * together with the node's `transitions` span.
 */
#include "engine/object.h"

#include "engine/stage.h"

namespace malasuerte {
namespace {

// Visits the properties that the pose sets, by reference into the node. `scale` comes before
// `scaleX` and `scaleY`, so with `set` the narrower one wins: {.scale = 2, .scaleX = -1} leaves
// scaleX at -1 and scaleY at 2.
template <typename Visit>
void forEachProperty(Node& node, const Pose& pose, const Visit& visit) {
    const std::pair<double&, std::optional<double>> properties[] = {
        {node.x, pose.x},           {node.y, pose.y},
        {node.alpha, pose.alpha},   {node.rotation, pose.rotation},
        {node.scaleX, pose.scale},  {node.scaleY, pose.scale},
        {node.scaleX, pose.scaleX}, {node.scaleY, pose.scaleY},
        {node.blur, pose.blur},
    };
    for (const auto& [value, target] : properties) {
        if (target) visit(value, *target);
    }
}

}  // namespace

Object Object::add(Node::Content content, const Box& box) const {
    const auto parent = node_.lock();
    if (!parent) return {};
    // The child takes over its parent's stage and keeps a raw pointer back to the parent, which
    // `remove` relies on.
    parent->children.push_back(std::make_shared<Node>(Node{.stage = parent->stage,
                                                           .content = std::move(content),
                                                           .size = box.size,
                                                           .x = box.centre.x,
                                                           .y = box.centre.y,
                                                           .parent = parent.get()}));
    return Object(parent->children.back());
}

Object Object::rectangle(const Box& box, Colour colour, double cornerRadius) const {
    return add(Fill{cornerRadius}, box).tint(colour);
}

Object Object::text(const std::string& words, const TextStyle& style, Point centre) const {
    // The box has only a centre; setText lays the words out in the style stored here and fills in
    // the size.
    return add(Paragraph{.style = style}, {centre}).tint(style.colour).setText(words);
}

void Object::remove() const {
    if (const auto node = node_.lock()) std::erase(node->parent->children, node);
}

Object Object::set(const Pose& pose) const {
    return change([&](Node& node) { forEachProperty(node, pose, [](double& value, double to) { value = to; }); });
}

Object Object::pivotAt(Point fraction) const {
    return change([&](Node& node) {
        const Point pivot{fraction.x * node.size.width, fraction.y * node.size.height};
        // Asks where the new pivot lies before the pivot changes; the other way round the object
        // would jump. An unturned, unscaled object 100 wide and centred on x 200 gets pivot.x -50
        // and x 150 from pivot::left.
        const Point at = node.transform()(pivot);
        node.pivot = pivot;
        node.x = at.x;
        node.y = at.y;
    });
}

// For objects made by `text`: std::get throws on any other content.
Object Object::setText(const std::string& words) const {
    return change([&](Node& node) {
        auto& paragraph = std::get<Paragraph>(node.content);
        paragraph = layOut(node.stage.platform, words, paragraph.style);
        node.size = paragraph.size;
    });
}

Object Object::setFile(const std::string& file) const {
    return change([&](Node& node) { std::get<Picture>(node.content).file = file; });
}

Object Object::crop(const Box& part, const Box& box) const {
    change([&](Node& node) { std::get<Picture>(node.content).part = part; });
    return write(&Node::size, box.size).set({.x = box.centre.x, .y = box.centre.y});
}

Object Object::desaturate(double intensity) const {
    return change([&](Node& node) { std::get<Picture>(node.content).desaturation = intensity; });
}

Object Object::wobble(double amplitude) const {
    return change([&](Node& node) {
        auto& picture = std::get<Picture>(node.content);
        picture.wobble = amplitude;
        // The callback keeps a reference into the node, so it is tied to the node's own lifetime
        // and not to its transitions: cancelTransitions leaves the wobble running.
        node.stage.timeline.eachFrame(node_, [&picture] {
            constexpr double radiansPerSecond = 2.4;
            picture.wobblePhase += radiansPerSecond * seconds(Timeline::frameTime);
            return true;
        });
    });
}

Object Object::to(const Pose& pose, Ms time, Ms delay, Easing easing) const {
    return change([&](Node& node) {
        forEachProperty(node, pose, [&](double& value, double target) {
            node.stage.timeline.transition(node.transitions, value, target, time, delay, easing);
        });
    });
}

Object Object::through(const std::vector<Pose>& poses, Ms step, Ms delay) const {
    for (const Pose& pose : poses) {
        // The delay grows by a step for each pose: with a step of 100 ms and a delay of 50 ms,
        // three poses start at 50, 150 and 250 ms.
        to(pose, step, delay);
        delay += step;
    }
    return *this;
}

Object Object::cancelTransitions() const {
    return change([](Node& node) { node.transitions.restart(); });
}

Object Object::onTouch(TouchHandler handler) const {
    return change([&](Node& node) { node.handlers.push_back(std::move(handler)); });
}

Object Object::onTap(Action action) const {
    return onTouch([action = std::move(action)](const Touch& touch) {
        if (touch.phase == Phase::Ended) action();
        return false;
    });
}

Object Object::stopsTouch() const {
    return onTouch([](const Touch&) { return true; });
}

void Object::captureTouch() const {
    change([this](Node& node) { node.stage.capture(node_); });
}

}  // namespace malasuerte
