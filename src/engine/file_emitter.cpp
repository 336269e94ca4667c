/*
 * Runs a particle emitter from a parsed description. Starting it hooks step into the timeline,
 * which adds the particles that are due, moves them all and drops the expired ones; draw then
 * blends size, colour and rotation by each particle's age. Stopping only ends the births, and step
 * asks to go on until the last particle has gone.
 */
#include "engine/file_emitter.h"

#include <fstream>
#include <sstream>

namespace malasuerte {
namespace {

constexpr double tick = seconds(Timeline::frameTime);

}  // namespace

std::shared_ptr<FileEmitter> FileEmitter::load(Stage& stage, const std::string& file) {
    std::ostringstream xml;
    xml << std::ifstream(stage.platform.assets() / file, std::ios::binary).rdbuf();
    auto parsed = parseEmitterFile(xml.str());
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        stage.platform.warn("Cannot use " + file + ": " + *problem);
        // The pointer problem leads into parsed, so the warning has to come before this
        // assignment. The default description has maxParticles 0, which makes start return at
        // once.
        parsed = EmitterFile{};
    }
    return std::make_shared<FileEmitter>(stage, std::get<EmitterFile>(std::move(parsed)));
}

void FileEmitter::start() {
    if (file_.maxParticles == 0) return;
    running_ = 0;
    stepping_.restart();
    stage_.timeline.eachFrame(stepping_, [this] { return step(); });
}

bool FileEmitter::step() {
    if (running_) {
        // Fractions of a particle carry over between frames: 60 particles with a lifespan of 2 s
        // make 30 births a second, which at 60 frames a second would be one on every second frame.
        // Births that find the cloud full are dropped, not saved up.
        for (due_ += file_.maxParticles / file_.lifespan * tick; due_ >= 1; --due_) {
            if (std::ssize(particles_) < file_.maxParticles) particles_.push_back(born());
        }
        *running_ += tick;
        if (file_.duration >= 0 && *running_ >= file_.duration) stop();
    }
    for (Particle& particle : particles_) {
        // The push is at right angles to the line from the emitter's origin, clockwise for a
        // positive value.
        const Point sideways = towards(particle.at.heading() + 90) * particle.tangential;
        particle.velocity = particle.velocity + (file_.gravity + sideways) * tick;
        particle.at = particle.at + particle.velocity * tick;
        particle.age += tick;
    }
    // Variance can make a lifespan zero or negative; such a particle goes in the same step that
    // bore it, so draw does not divide by zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    return running_ || !particles_.empty();
}

FileEmitter::Particle FileEmitter::born() {
    // The file counts angles from the right and towards counts from straight up, hence the 90:
    // angle 0 becomes heading 90, which is the vector (1, 0).
    return {.at = {vary(0, file_.positionVariance.x), vary(0, file_.positionVariance.y)},
            .velocity = towards(vary(file_.angle, file_.angleVariance) + 90) * vary(file_.speed, file_.speedVariance),
            .tangential = vary(file_.tangentialAcceleration, file_.tangentialVariance),
            .startSize = vary(file_.startSize, file_.startSizeVariance),
            .finishSize = vary(file_.finishSize, file_.finishSizeVariance),
            .startRotation = vary(file_.startRotation, file_.startRotationVariance),
            .finishRotation = vary(file_.finishRotation, file_.finishRotationVariance),
            .lifespan = vary(file_.lifespan, file_.lifespanVariance)};
}

double FileEmitter::vary(double value, double variance) {
    return value + variance * std::uniform_real_distribution<>(-1, 1)(stage_.random);
}

void FileEmitter::draw(Frame& frame, const Transform& transform) const {
    for (const Particle& particle : particles_) {
        const double t = particle.age / particle.lifespan;
        const double size = std::max(std::lerp(particle.startSize, particle.finishSize, t), 0.0);
        const auto component = [&](std::size_t i) { return std::lerp(file_.startColour[i], file_.finishColour[i], t); };
        frame.push_back(
            {Picture{.file = file_.texture, .blend = file_.blend},
             transform * Transform::placing(particle.at, std::lerp(particle.startRotation, particle.finishRotation, t)),
             {size, size},
             {255 * component(0), 255 * component(1), 255 * component(2)},
             component(3)});
    }
}

}  // namespace malasuerte
