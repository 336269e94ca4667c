#pragma once

#include <deque>

#include "engine/stage.h"

namespace malasuerte {

enum class Transition { crossfade, moveFromLeft, moveFromRight, moveFromTop, moveFromBottom, downFlip };

/// One visit of a scene: its display objects, and the timers and clean-ups that end with it.
class View {
public:
    View(Stage& on, const Object& parent);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Stage& stage;
    /// Holds all the view's objects, in canvas coordinates.
    const Object& root() const { return root_; }

    /// Ends the moment the view is left, although its objects stay until the scene change is over.
    Lifetime visit() const { return visit_; }
    void after(Ms delay, Action action) { stage.timeline.after(visit_, delay, std::move(action)); }
    /// Runs `action` now and then again after each `period`, until the view is left.
    void every(Ms period, const Action& action);
    void onLeave(Action action) { cleanUps_.push_back(std::move(action)); }

private:
    friend class SceneManager;

    void leave();

    Object layer_;
    Object root_;
    Span visit_;
    std::vector<Action> cleanUps_;
};

/// Shows one scene at a time, with at most one pop-up over it.
class SceneManager {
public:
    using Builder = std::function<std::unique_ptr<View>(const Object& parent)>;
    static constexpr Ms changeTime = 300ms;

    SceneManager(Stage& stage, const Object& container) : stage_(stage), container_(container) {}

    /// While a change runs, a second request from the same tap is dropped and one from a timer waits its turn.
    void change(Builder build, Transition transition);
    void openPopUp(const Builder& build);
    void closePopUp();
    bool changing() const { return changing_; }
    bool popUpOpen() const { return popUp_ && !popUp_->visit().expired(); }

private:
    void finishChange();

    Stage& stage_;
    Object container_;
    std::unique_ptr<View> current_;
    std::unique_ptr<View> leaving_;
    std::unique_ptr<View> popUp_;
    std::deque<std::pair<Builder, Transition>> waiting_;
    bool changing_ = false;
};

}  // namespace malasuerte
