#pragma once

#include "engine/emitter_file.h"
#include "engine/stage.h"

namespace malasuerte {

/// The emitter that a description file asks for. It is a display object like any other, and starts stopped.
class FileEmitter final : public Drawable {
public:
    /// Reads a file of the game's assets. One that is missing or malformed is reported, and emits nothing.
    static std::shared_ptr<FileEmitter> load(Stage& stage, const std::string& file);
    FileEmitter(Stage& stage, EmitterFile description) : stage_(stage), file_(std::move(description)) {}

    void start();
    void stop() { running_.reset(); }

    void draw(Frame& frame, const Transform& transform) const override;

private:
    struct Particle {
        Point at;
        Point velocity;
        double tangential;
        double startSize, finishSize;
        double startRotation, finishRotation;
        double lifespan;
        double age = 0;
    };

    bool step();
    Particle born();
    double vary(double value, double variance);

    Stage& stage_;
    EmitterFile file_;
    std::vector<Particle> particles_;
    std::optional<double> running_;  ///< seconds since the start
    double due_ = 0;
    Span stepping_;
};

}  // namespace malasuerte
