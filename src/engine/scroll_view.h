#pragma once

#include "engine/stage.h"

namespace malasuerte {

/// Content larger than the canvas that follows a drag and glides on after it, within its range.
class ScrollView {
public:
    /// An axis on which the content is no larger than the canvas does not scroll. `friction` is the share of the
    /// speed that is left after a sixtieth of a second.
    static std::shared_ptr<ScrollView> make(Stage& stage, const Object& parent, Size content, double friction);

    const Object& content() const { return content_; }
    /// Puts the content's origin at `offset`, or as near as the range allows.
    void scrollTo(Point offset);
    /// Follows the rest of a touch as a drag, from where the finger is now.
    void takeOver(const Touch& touch);

private:
    ScrollView(Stage& stage, const Object& parent, Size content, double friction);
    void follow(const Touch& touch);
    bool glide();

    Timeline& timeline_;
    Object viewport_;
    Object content_;
    Size range_;
    double friction_;
    std::optional<Point> finger_;
    Point velocity_;  ///< per second
    Point sampledAt_;
    Ms sampleTime_ = 0ms;
    Span glide_;
};

}  // namespace malasuerte
