/*
 * Builds the settings of particles for rooms to hand to an emitter, without keeping any state.
 * Picture names are bare file names, which Room::emitter() turns into paths. Fields left out keep
 * the defaults of their type, and those given must stay in the order of their declaration, as C++
 * demands of designated initialisers.
 */
#pragma once

#include "engine/particles.h"

namespace malasuerte {

// The kinds of particle that several rooms use.

/// Puffs that swell, drift apart and settle.
inline ParticleType dust(Birthplace birthplace, double size = 128, const std::string& picture = "polvo.png") {
    return {.pictures = {picture},
            .size = {size, size},
            .birthplace = birthplace,
            .speed = {0, 50},
            .spread = 360,
            .angle = {0, 360},
            .spin = 30,
            .alpha = {{0}, 1.5, 500ms, -0.5},
            .scale = {{0.5, 0.5}, 1, 500ms, 0.01},
            .lifetime = 3000ms};
}

/// Two seconds of rising vapour.
inline EmitterSettings fumes(Ms delay) {
    const ParticleType puff{.pictures = {"smoke4.png"},
                            .size = {256, 256},
                            .speed = {50, 25},
                            .slowing = 0.5,
                            .weight = -0.03,
                            .angle = {0, 360},
                            .spin = 30,
                            .alpha = {{0}, 1.2, 500ms, -0.5},
                            .scale = {{0.05, 0.75}, 0.64, 2000ms, -0.01},
                            .blend = Blend::Screen,
                            .removedOffScreen = true,
                            .lifetime = 4000ms};
    // Position and scale are fixed here, so a caller that wants the vapour elsewhere changes them
    // in the returned settings.
    return {.at = {263, 193}, .scale = 0.6, .emissions = {{puff, 6, 2000ms, delay}}};
}

/// Spray thrown up from a line of water.
inline ParticleType drops(double pictureWidth, double lineLength) {
    // The line birthplace is given half the length: a lineLength of 300 passes 150.
    return {.pictures = {"drops.png"},
            .size = {pictureWidth, 32},
            .birthplace = {Birthplace::line, lineLength / 2},
            .speed = {250, 50},
            .spread = 30,
            .slowing = 1.5,
            .weight = 0.4,
            .alpha = {{0}, 1.5, 500ms, -1.75},
            .scale = {{0.01, 1.5}, 3, 0ms, 3},
            .lifetime = 1000ms};
}

}  // namespace malasuerte
