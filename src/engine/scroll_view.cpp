/*
 * Turns touches on a viewport into movement of a content group. follow() moves the content along
 * with the finger and samples a velocity, and once the touch ends glide() spends that velocity
 * frame by frame through the timeline. Both move the content through scrollTo(), which keeps it in
 * range.
 */
#include "engine/scroll_view.h"

#include <algorithm>

namespace malasuerte {

std::shared_ptr<ScrollView> ScrollView::make(Stage& stage, const Object& parent, Size content, double friction) {
    std::shared_ptr<ScrollView> view(new ScrollView(stage, parent, content, friction));
    // The handler shares ownership, so the view lives as long as the handler does, even if the
    // caller keeps no pointer.
    view->viewport_.onTouch([view](const Touch& touch) {
        view->follow(touch);
        return true;
    });
    return view;
}

ScrollView::ScrollView(Stage& stage, const Object& parent, Size content, double friction)
    : timeline_(stage.timeline),
      viewport_(parent.hotspot("scroll view", backdrop)),
      content_(parent.group()),
      range_{std::max(content.width - canvas.size.width, 0.0), std::max(content.height - canvas.size.height, 0.0)},
      friction_(friction) {}

void ScrollView::scrollTo(Point offset) {
    // Offsets are zero or negative: content 700 wide on a canvas 480 wide has a range of 220, so x
    // stays between -220 and 0.
    content_.set({.x = std::clamp(offset.x, -range_.width, 0.0), .y = std::clamp(offset.y, -range_.height, 0.0)});
}

void ScrollView::takeOver(const Touch& touch) {
    viewport_.captureTouch();
    glide_.restart();
    finger_ = sampledAt_ = touch.at;
    sampleTime_ = timeline_.now();
    velocity_ = {};
}

void ScrollView::follow(const Touch& touch) {
    if (touch.phase == Phase::Began) takeOver(touch);
    if (!finger_) return;
    scrollTo(content_.position() + touch.at - *finger_);
    finger_ = touch.at;

    // The speed is measured over at least a frame, which evens out a jittery finger. One that rests before it lifts
    // leaves none.
    constexpr Ms rest = 100ms;
    const Ms elapsed = timeline_.now() - sampleTime_;
    if (elapsed >= (touch.phase == Phase::Moved ? Timeline::frameTime : rest)) {
        velocity_ = (touch.at - sampledAt_) * (1 / seconds(elapsed));
        sampledAt_ = touch.at;
        sampleTime_ = timeline_.now();
    }
    if (touch.phase == Phase::Ended || touch.phase == Phase::Cancelled) {
        finger_.reset();
        timeline_.eachFrame(glide_, [this] { return glide(); });
    }
}

bool ScrollView::glide() {
    constexpr double step = seconds(Timeline::frameTime);
    constexpr double standstill = 0.3;
    const Point before = content_.position();
    scrollTo(before + velocity_ * step);
    velocity_ = velocity_ * std::pow(friction_, step * 60);
    // The distance really moved is tested, not the velocity, so a glide also stops when it is
    // pinned at the end of the range.
    return (content_.position() - before).length() > standstill;
}

}  // namespace malasuerte
