#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "engine/frame.h"

namespace malasuerte {

/// What an emitter description file (XML, ".pex") says. A `Variance` reaches equally to both sides of its value.
struct EmitterFile {
    using Rgba = std::array<double, 4>;  ///< components from 0 to 1

    std::string texture;
    int maxParticles = 0;
    double duration = -1;  ///< seconds; negative for no end
    Point positionVariance;
    Point gravity;
    double lifespan = 0, lifespanVariance = 0;
    double speed = 0, speedVariance = 0;
    double angle = 0, angleVariance = 0;  ///< degrees clockwise from the right
    double tangentialAcceleration = 0, tangentialVariance = 0;
    double startSize = 0, startSizeVariance = 0;
    double finishSize = 0, finishSizeVariance = 0;
    double startRotation = 0, startRotationVariance = 0;
    double finishRotation = 0, finishRotationVariance = 0;
    Rgba startColour{1, 1, 1, 1};
    Rgba finishColour{1, 1, 1, 0};
    Blend blend = Blend::Normal;
};

/// The description, or what is wrong with it.
std::variant<EmitterFile, std::string> parseEmitterFile(std::string_view xml);

}  // namespace malasuerte
