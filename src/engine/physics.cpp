/*
 * Runs a Box2D world in metres behind display objects in canvas units. `add` makes a body from an
 * object's place and size, and `setVelocity` starts the stepping. Each frame then copies positions
 * back to the objects and runs the contact actions. Stepping goes on while a dynamic body on a
 * lane is awake; other bodies do not prolong it.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <utility>

namespace malasuerte {
namespace {

constexpr double unitsPerMetre = 30;
/// Steps short enough that the fastest body moves only a few units in each.
constexpr int stepsPerFrame = 12;

b2Vec2 inMetres(Point p) {
    return {static_cast<float>(p.x / unitsPerMetre), static_cast<float>(p.y / unitsPerMetre)};
}

b2BodyType typeOf(BodyType type) {
    return type == BodyType::Static ? b2_staticBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

struct World::Simulation : b2ContactListener {
    struct Piece {
        Object object;
        BodySettings settings;
        b2Body* body;
    };

    b2World world{{0, 0}};
    b2Body* ground = nullptr;
    std::vector<Piece> pieces;
    std::vector<Action> contacts;

    // Box2D calls this in the middle of a step, while the world is locked, so the actions are only
    // collected here and `step` runs them afterwards.
    void BeginContact(b2Contact* contact) override {
        for (b2Fixture* fixture : {contact->GetFixtureA(), contact->GetFixtureB()}) {
            if (fixture->IsSensor()) contacts.push_back(pieces[fixture->GetUserData().pointer].settings.onContact);
        }
    }
};

World::World(Stage& stage, Lifetime owner, int velocityIterations)
    : timeline_(stage.timeline),
      owner_(std::move(owner)),
      velocityIterations_(velocityIterations),
      simulation_(std::make_unique<Simulation>()) {
    const b2BodyDef ground;
    simulation_->ground = simulation_->world.CreateBody(&ground);
    simulation_->world.SetContactListener(simulation_.get());
}

// Defined here, where Simulation is complete, because std::unique_ptr has to delete it.
World::~World() = default;

World::Body World::add(const Object& object, const BodySettings& settings) {
    b2BodyDef definition;
    definition.type = typeOf(settings.type);
    definition.position = inMetres(object.position());
    definition.fixedRotation = true;
    definition.linearDamping = static_cast<float>(settings.damping);
    b2Body* body = simulation_->world.CreateBody(&definition);

    Point extent{object.size().width, object.size().height};
    // A picture on its side swaps width and height: 40 by 90 at 90 degrees becomes 90 by 40, and
    // on lane X a `play` of 2 then leaves 38 across.
    if (std::fmod(object.rotation(), 180) != 0) std::swap(extent.x, extent.y);
    (settings.lane == Axis::X ? extent.y : extent.x) -= settings.play;
    // A polygon has a skin, which must stay inside the picture too.
    const b2Vec2 half = inMetres(extent * 0.5) - b2Vec2{b2_polygonRadius, b2_polygonRadius};
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = static_cast<float>(settings.density);
    fixture.friction = 0;
    fixture.isSensor = static_cast<bool>(settings.onContact);
    // The index that this piece is about to get. BeginContact looks the piece up by it, so pieces
    // must keep their order and none may be taken out.
    fixture.userData.pointer = simulation_->pieces.size();
    body->CreateFixture(&fixture);

    if (settings.lane) {
        // The joint ties the body to the fixed ground and leaves it free along one axis through
        // its starting place.
        b2PrismaticJointDef lane;
        lane.Initialize(simulation_->ground, body, body->GetPosition(),
                        settings.lane == Axis::X ? b2Vec2{1, 0} : b2Vec2{0, 1});
        simulation_->world.CreateJoint(&lane);
    }
    simulation_->pieces.push_back({object, settings, body});
    return body;
}

void World::setType(Body body, BodyType type) {
    body->SetType(typeOf(type));
}

void World::setVelocity(Body body, Point velocity) {
    body->SetLinearVelocity(inMetres(velocity));
    if (stepping_) return;
    stepping_ = true;
    timeline_.eachFrame(owner_, [this] { return stepping_ = step(); });
}

bool World::step() {
    constexpr auto tick = static_cast<float>(seconds(Timeline::frameTime) / stepsPerFrame);
    for (int i = 0; i < stepsPerFrame; ++i) simulation_->world.Step(tick, velocityIterations_, 8);

    bool moving = false;
    for (const auto& [object, settings, body] : simulation_->pieces) {
        if (!settings.lane) continue;
        const b2Vec2 at = body->GetPosition();
        object.set(settings.lane == Axis::X ? Pose{.x = at.x * unitsPerMetre} : Pose{.y = at.y * unitsPerMetre});
        moving |= body->GetType() == b2_dynamicBody && body->IsAwake();
    }
    // The loop over the pieces is finished and the list is emptied before the actions run, so an
    // action may add a body.
    for (const Action& contact : std::exchange(simulation_->contacts, {})) contact();
    return moving;
}

}  // namespace malasuerte
