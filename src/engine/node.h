#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/text.h"
#include "engine/timeline.h"

namespace malasuerte {

class Stage;

enum class Phase { Began, Moved, Ended, Cancelled };

struct Touch {
    Phase phase;
    Point at;
    Point start;
};

/// Returns true to keep the touch from the objects below.
using TouchHandler = std::function<bool(const Touch&)>;

/// Something that puts shapes of its own into the frame, such as a cloud of particles.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void draw(Frame& frame, const Transform& transform) const = 0;
};

/// One object of the display tree. A node is owned by its parent; screens hold it through an `Object`.
struct Node {
    struct Group {};
    /// A group that is faded as a whole and cut to its size.
    struct Layer {};
    /// A rectangle that is never drawn.
    struct Area {
        std::string name;
    };
    using Content = std::variant<Group, Layer, Area, Picture, Fill, Paragraph, std::shared_ptr<Drawable>>;

    Stage& stage;
    Content content;
    Size size;
    double x = 0;  ///< of the pivot, in the parent
    double y = 0;
    Point pivot;  ///< from the centre of the node's own box
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    double blur = 0;
    Colour colour = white;
    bool visible = true;
    bool hitTestable = false;
    std::vector<TouchHandler> handlers;
    Span transitions;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;

    /// From the node's own coordinates, whose origin is the centre of its box, to its parent's.
    Transform transform() const {
        return Transform::placing({x, y}, rotation, scaleX, scaleY) * Transform::placing(pivot * -1);
    }

    bool shows() const { return visible && alpha > 0; }
    bool takesTouches() const { return !handlers.empty() && (shows() || hitTestable); }
};

}  // namespace malasuerte
