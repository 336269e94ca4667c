#pragma once

#include <span>

#include "room/answers.h"
#include "room/room.h"

namespace malasuerte {

// What the locks have in common. Copies of a lock share its state, so every handler can hold one.

/// Opens once the inputs of this visit contain the answer as an unbroken run.
class SequenceLock {
public:
    explicit SequenceLock(std::string_view answer) : answer_(answer) {}

    /// Whether the answer has been given by now.
    bool enter(char input) const {
        inputs_->push_back(input);
        return inputs_->find(answer_) != std::string::npos;
    }
    const std::string& inputs() const { return *inputs_; }

private:
    std::string answer_;
    std::shared_ptr<std::string> inputs_ = std::make_shared<std::string>();
};

/// Wheels or dials that start at 0 and must all show their part of the answer at once.
class CombinationLock {
public:
    explicit CombinationLock(std::span<const int> answer)
        : answer_(answer.begin(), answer.end()), values_(std::make_shared<std::vector<int>>(answer.size())) {}

    int& operator[](std::size_t place) const { return (*values_)[place]; }
    bool matches() const { return *values_ == answer_; }

private:
    std::vector<int> answer_;
    std::shared_ptr<std::vector<int>> values_;
};

/// The sideways or upward travel from which a touch counts as a swipe.
constexpr double swipeDistance = 5;

}  // namespace malasuerte
