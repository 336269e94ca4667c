#pragma once

#include "engine/object.h"

namespace malasuerte {

/// A short message on a dark band over the top of the screen.
class Banner {
public:
    Banner(const Object& parent, double fontSize);

    /// Replaces whatever is showing, and starts to fade out after `stay`.
    void show(const std::string& message, Ms stay) const;
    void clear() const;
    bool idle() const { return band_.alpha() == 0; }

private:
    Object band_;
    Object text_;
};

}  // namespace malasuerte
