#pragma once

#include "engine/stage.h"

namespace malasuerte {

/// A base value plus a random part up to `extra`.
struct Varied {
    double base = 0;
    double extra = 0;
};

/// A value that starts somewhere and changes by `rate` a second, and from the age `until` by `laterRate`.
struct Course {
    Varied start{1};
    double rate = 0;
    Ms until = 0ms;
    double laterRate = 0;
};

/// Where a particle is born, around its emitter.
struct Birthplace {
    enum Shape { point, ring, line };

    Shape shape = point;
    double reach = 0;  ///< the ring's radius, or how far the line reaches to either side
    double step = 0;   ///< walks the line in steps of this length instead of picking places at random
};

struct ParticleType {
    std::vector<std::string> pictures;  ///< one of them, at random
    Size size;
    double pinY = 0;  ///< how far below the picture's centre it is held
    Birthplace birthplace;
    Varied speed;
    double spread = 0;   ///< degrees, centred on the emitter's direction
    double slowing = 0;  ///< per second, relative to the speed
    double weight = 0;
    Varied angle;  ///< added to the emitter's direction
    double spin = 0;
    bool facesTravel = false;
    Course alpha;
    Course scale;
    Colour colourRate{0, 0, 0};
    Blend blend = Blend::Normal;
    bool steered = false;  ///< by the emitter's fields
    bool removedOffScreen = false;
    Ms lifetime = 0ms;
};

struct Emission {
    ParticleType type;
    double rate = 0;  ///< per second
    Ms duration = 99999ms;
    Ms delay = 0ms;
};

/// Turns steered particles towards its direction: most at its centre, not at all at its rim.
struct SteeringField {
    Point centre;
    double radius = 0;
    double strength = 0;
    double direction = 0;
};

struct EmitterSettings {
    Point at;
    double direction = 0;  ///< clockwise from straight up
    double scale = 1;      ///< of the particles' size, birthplace and motion
    bool looping = false;
    std::vector<Emission> emissions;
    std::vector<SteeringField> fields;
};

/// A source of particles that also draws them. It asks for frames only while it has something to do.
class Emitter final : public Drawable {
public:
    Emitter(Stage& stage, Lifetime owner, EmitterSettings settings);

    void start();
    /// The particles already emitted live out their time.
    void stop() { running_.reset(); }
    void moveTo(Point at) { settings_.at = at; }
    void setRate(double rate);

    void draw(Frame& frame, const Transform& transform) const override;

private:
    struct Particle {
        const ParticleType* type;
        const std::string* picture;
        Point at;
        Point velocity;
        double angle;
        double alpha;
        double scale;
        Ms age = 0ms;
    };
    /// The progress of one emission.
    struct Flow {
        double due = 0;
        double alongLine = 0;
    };

    bool step();
    void emit(Ms from, Ms to);
    void give(const ParticleType& type, Flow& flow);
    void move(Particle& particle) const;
    double pick(Varied value);

    Stage& stage_;
    Lifetime owner_;
    EmitterSettings settings_;
    std::vector<Flow> flows_;
    std::vector<Particle> particles_;
    std::optional<Ms> running_;  ///< the time since the cycle began
    bool stepping_ = false;
};

}  // namespace malasuerte
