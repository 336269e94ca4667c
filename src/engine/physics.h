#pragma once

#include "engine/stage.h"

class b2Body;

namespace malasuerte {

enum class BodyType { Static, Kinematic, Dynamic };
enum class Axis { X, Y };

struct BodySettings {
    BodyType type = BodyType::Static;
    /// The only axis on which the body ever moves. It never turns.
    std::optional<Axis> lane;
    double density = 1;
    double damping = 0;
    /// How much narrower than its picture the body is across its lane, so that it slides past its neighbours.
    double play = 0;
    /// Makes the body a sensor, which stops nothing. Runs after the step in which something first touches it.
    Action onContact;
};

/// Rectangular rigid bodies without gravity, friction or bounce, which carry their display objects along. The world
/// asks for frames only while something moves.
class World {
public:
    using Body = b2Body*;

    World(Stage& stage, Lifetime owner, int velocityIterations = 8);
    ~World();

    Body add(const Object& object, const BodySettings& settings);
    void setType(Body body, BodyType type);
    /// In canvas units per second.
    void setVelocity(Body body, Point velocity);

private:
    struct Simulation;

    bool step();

    Timeline& timeline_;
    Lifetime owner_;
    int velocityIterations_;
    std::unique_ptr<Simulation> simulation_;
    bool stepping_ = false;
};

}  // namespace malasuerte
