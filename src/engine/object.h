#pragma once

#include <optional>

#include "engine/node.h"

namespace malasuerte {

/// The properties that a change sets; the others stay as they are.
struct Pose {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> rotation;
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> blur;  ///< horizontal, in canvas units
};

/// Places on an object's box, as fractions of its size from the centre.
namespace pivot {
constexpr Point topLeft{-0.5, -0.5};
constexpr Point top{0, -0.5};
constexpr Point left{-0.5, 0};
constexpr Point bottomLeft{-0.5, 0.5};
constexpr Point bottom{0, 0.5};
constexpr Point bottomRight{0.5, 0.5};
}  // namespace pivot

/// A handle on a display object, cheap to copy into a handler. Once the object's screen has been dropped, the handle
/// is inert: changes do nothing and readings are zero.
class Object {
public:
    Object() = default;
    explicit Object(std::weak_ptr<Node> node) : node_(std::move(node)) {}

    // New children, each on top of the earlier ones.
    Object group() const { return add(Node::Group{}, {}); }
    Object picture(std::string file, const Box& box) const { return add(Picture{std::move(file)}, box); }
    Object rectangle(const Box& box, Colour colour, double cornerRadius = 0) const;
    Object text(const std::string& words, const TextStyle& style, Point centre) const;
    /// An invisible area that takes touches. Its name serves the tools that make rooms.
    Object hotspot(std::string name, const Box& box) const {
        return add(Node::Area{std::move(name)}, box).transparent().enable();
    }
    Object add(Node::Content content, const Box& box) const;
    void remove() const;

    double x() const { return read(&Node::x); }
    double y() const { return read(&Node::y); }
    Point position() const { return {x(), y()}; }
    double alpha() const { return read(&Node::alpha); }
    double rotation() const { return read(&Node::rotation); }
    Size size() const { return read(&Node::size); }

    Object set(const Pose& pose) const;
    Object transparent() const { return set({.alpha = 0}); }
    Object opaque(bool opaque = true) const { return set({.alpha = opaque ? 1 : 0}); }
    Object mirrored() const { return set({.scaleX = -1}); }
    /// A hidden object is not drawn and takes no touch, whatever its alpha.
    Object show(bool shown = true) const { return write(&Node::visible, shown); }
    Object hide() const { return show(false); }
    Object tint(Colour colour) const { return write(&Node::colour, colour); }
    /// Moves the pivot, which `x` and `y` then refer to, and leaves the object where it is.
    Object pivotAt(Point fraction) const;
    Object setText(const std::string& words) const;
    Object setFile(const std::string& file) const;
    /// Shows only a part of the picture, given in fractions of it, in a new box.
    Object crop(const Box& part, const Box& box) const;
    Object desaturate(double intensity) const;
    Object wobble(double amplitude) const;

    Object to(const Pose& pose, Ms time, Ms delay = 0ms, Easing easing = linear) const;
    /// Through several poses in turn, `step` for each.
    Object through(const std::vector<Pose>& poses, Ms step, Ms delay = 0ms) const;
    Object fadeIn(Ms time, Ms delay = 0ms) const { return to({.alpha = 1}, time, delay); }
    Object fadeOut(Ms time, Ms delay = 0ms) const { return to({.alpha = 0}, time, delay); }
    Object cancelTransitions() const;

    /// Whether the object takes touches even while it cannot be seen.
    Object enable(bool enabled = true) const { return write(&Node::hitTestable, enabled); }
    /// All handlers of an object run, in the order in which they were attached.
    Object onTouch(TouchHandler handler) const;
    /// Acts when a finger lifts on the object, and lets the touch go on.
    Object onTap(Action action) const;
    /// Keeps every phase of a touch from the objects below.
    Object stopsTouch() const;
    /// Gives the object the rest of the current touch, wherever the finger goes.
    void captureTouch() const;

    Lifetime lifetime() const { return node_; }

private:
    template <typename Value>
    Value read(Value Node::*property) const {
        const auto node = node_.lock();
        return node ? (*node).*property : Value{};
    }

    template <typename Value>
    Object write(Value Node::*property, Value value) const {
        return change([&](Node& node) { node.*property = value; });
    }

    template <typename Change>
    Object change(const Change& apply) const {
        if (const auto node = node_.lock()) apply(*node);
        return *this;
    }

    std::weak_ptr<Node> node_;
};

}  // namespace malasuerte
