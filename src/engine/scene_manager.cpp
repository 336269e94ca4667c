/*
 * Swaps scenes by building the new view beside the old one and animating them for changeTime, with
 * touches blocked. The old view's timers and clean-ups end before the new view is built, though
 * its objects live on until finishChange. Requests that had to wait are then started one at a
 * time, in order.
 */
#include "engine/scene_manager.h"

#include <utility>

namespace malasuerte {
namespace {

constexpr Ms changeTime = SceneManager::changeTime;

// For a move from the right the offset is one backdrop width: the new layer starts that far to the
// right of the centre, and the old one leaves equally far to the left.
void slide(const Object& from, const Object& to, Point offset) {
    const Point start = canvas.centre + offset;
    const Point end = canvas.centre - offset;
    to.set({.x = start.x, .y = start.y}).to({.x = canvas.centre.x, .y = canvas.centre.y}, changeTime);
    from.to({.x = end.x, .y = end.y}, changeTime);
}

void animate(Transition transition, const Object& from, const Object& to) {
    switch (transition) {
        case Transition::crossfade: to.transparent().fadeIn(changeTime); break;
        case Transition::moveFromLeft: slide(from, to, {-backdrop.size.width, 0}); break;
        case Transition::moveFromRight: slide(from, to, {backdrop.size.width, 0}); break;
        case Transition::moveFromTop: slide(from, to, {0, -backdrop.size.height}); break;
        case Transition::moveFromBottom: slide(from, to, {0, backdrop.size.height}); break;
        case Transition::downFlip:
            from.to({.scaleY = 0}, changeTime / 2);
            to.set({.scaleY = 0}).to({.scaleY = 1}, changeTime / 2, changeTime / 2);
            break;
    }
}

}  // namespace

// `root_` is made from `layer_`, which must stay declared before it.
View::View(Stage& on, const Object& parent)
    : stage(on),
      layer_(parent.add(Node::Layer{}, backdrop)),
      root_(layer_.group().set({.x = -canvas.centre.x, .y = -canvas.centre.y})) {}

View::~View() {
    layer_.remove();
}

void View::every(Ms period, const Action& action) {
    action();
    after(period, [this, period, action] { every(period, action); });
}

void View::leave() {
    visit_.end();
    // closePopUp can reach the same view twice, as it keeps the pointer; emptying the list first
    // makes each clean-up run once.
    for (const Action& cleanUp : std::exchange(cleanUps_, {})) cleanUp();
}

void SceneManager::change(Builder build, Transition transition) {
    if (changing_) {
        if (!stage_.touching()) waiting_.emplace_back(std::move(build), transition);
        return;
    }
    changing_ = true;
    stage_.blockTouches(true);
    closePopUp();
    leaving_ = std::move(current_);
    if (leaving_) leaving_->leave();
    current_ = build(container_);
    // The first scene has no predecessor, and the empty handle lets the animation skip that half.
    animate(transition, leaving_ ? leaving_->layer_ : Object{}, current_->layer_);
    stage_.timeline.after(container_.lifetime(), changeTime, [this] { finishChange(); });
}

void SceneManager::finishChange() {
    leaving_.reset();
    // Must be false before a waiting request goes to `change`, which would otherwise queue it
    // again.
    changing_ = false;
    stage_.blockTouches(false);
    if (waiting_.empty()) return;
    auto [build, transition] = std::move(waiting_.front());
    waiting_.pop_front();
    change(std::move(build), transition);
}

void SceneManager::openPopUp(const Builder& build) {
    if (changing_) return;
    closePopUp();
    popUp_ = build(container_);
}

void SceneManager::closePopUp() {
    // The view itself stays until the next one opens, since it is usually one of its own handlers that closes it.
    if (!popUp_) return;
    popUp_->leave();
    popUp_->layer_.remove();
}

}  // namespace malasuerte
