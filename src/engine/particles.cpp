/*
 * Simulates and draws particles in steps of one frame. Each step emits what has come due, moves
 * the particles, the newborn included, and then removes the spent ones. The stepping callback ends
 * itself once emission is over and no particle is left, and `start` registers it again. Particles
 * point into `settings_.emissions`, whose elements must therefore stay in place while any particle
 * lives.
 */
#include "engine/particles.h"

#include <algorithm>

namespace malasuerte {
namespace {

constexpr Ms frameTime = Timeline::frameTime;
constexpr double tick = seconds(frameTime);
/// The pull on a particle of weight 1, in canvas units per second squared.
constexpr double gravity = 400;

// The age has already grown by a frame here, so an `until` of 0 puts laterRate in force from the
// first step.
double change(const Course& course, Ms age) {
    return (age <= course.until ? course.rate : course.laterRate) * tick;
}

}  // namespace

Emitter::Emitter(Stage& stage, Lifetime owner, EmitterSettings settings)
    : stage_(stage), owner_(std::move(owner)), settings_(std::move(settings)), flows_(settings_.emissions.size()) {}

void Emitter::start() {
    running_ = 0ms;
    // Credit for one particle lets an emission give its first as soon as it is active, instead of
    // after 1 / rate seconds.
    for (Flow& flow : flows_) flow.due = 1;
    // A second callback would move the particles twice in a frame.
    if (stepping_) return;
    stepping_ = true;
    stage_.timeline.eachFrame(owner_, [this] { return stepping_ = step(); });
}

void Emitter::setRate(double rate) {
    for (Emission& emission : settings_.emissions) emission.rate = rate;
}

bool Emitter::step() {
    if (running_) emit(*running_, *running_ + frameTime);
    for (Particle& particle : particles_) move(particle);
    std::erase_if(particles_, [](const Particle& p) {
        return p.age >= p.type->lifetime || p.alpha <= 0 || p.scale <= 0 ||
               (p.type->removedOffScreen && !backdrop.contains(p.at));
    });
    return running_ || !particles_.empty();
}

void Emitter::emit(Ms from, Ms to) {
    Ms cycle = 0ms;
    for (std::size_t i = 0; i < flows_.size(); ++i) {
        const Emission& emission = settings_.emissions[i];
        const Ms end = emission.delay + emission.duration;
        cycle = std::max(cycle, end);
        // The part of this step in which the emission is active: with a delay of 100 ms, a step
        // from 90 to 110 ms counts as 10 ms.
        const Ms active = std::min(to, end) - std::max(from, emission.delay);
        if (active <= 0ms) continue;
        // Fractions carry over: at a rate of 50, 30 active ms add 1.5, so a `due` of 1 becomes
        // 2.5, gives two particles and leaves 0.5.
        for (flows_[i].due += emission.rate * seconds(active); flows_[i].due > 1; --flows_[i].due) {
            give(emission.type, flows_[i]);
        }
    }
    running_ = to;
    if (to >= cycle) running_ = settings_.looping ? std::optional(0ms) : std::nullopt;
}

void Emitter::give(const ParticleType& type, Flow& flow) {
    const Birthplace& place = type.birthplace;
    const double reach = place.reach * settings_.scale;
    Point offset;
    if (place.shape == Birthplace::ring) {
        offset = towards(pick({0, 360})) * reach;
    } else if (place.shape == Birthplace::line) {
        // The line runs across the direction. With a reach of 10 and a step of 8, particles fall
        // at -10, -2 and 6, then at -10 again, as 24 would pass the line's length of 20.
        offset =
            towards(settings_.direction + 90) * (place.step > 0 ? flow.alongLine - reach : pick({-reach, 2 * reach}));
        flow.alongLine = flow.alongLine + place.step > 2 * reach ? 0 : flow.alongLine + place.step;
    }
    const double heading = settings_.direction + pick({-type.spread / 2, type.spread});
    particles_.push_back({.type = &type,
                          .picture = &type.pictures[stage_.random() % type.pictures.size()],
                          .at = settings_.at + offset,
                          .velocity = towards(heading) * (pick(type.speed) * settings_.scale),
                          .angle = settings_.direction + pick(type.angle),
                          .alpha = pick(type.alpha.start),
                          .scale = pick(type.scale.start)});
}

void Emitter::move(Particle& particle) const {
    const ParticleType& type = *particle.type;
    particle.age += frameTime;
    particle.velocity = particle.velocity * (1 - type.slowing * tick);
    particle.velocity.y += type.weight * gravity * settings_.scale * tick;
    for (const SteeringField& field : settings_.fields) {
        const double nearness = 1 - (particle.at - field.centre).length() / field.radius;
        if (!type.steered || nearness <= 0) continue;
        const double heading = particle.velocity.heading();
        // std::remainder yields the shorter way round: from heading 10 to direction 350 it is -20
        // degrees, not 340. At half the radius, a strength of 50 takes a quarter of that in one
        // step, -5. The cap at 1 keeps the turn from overshooting.
        const double turn =
            std::remainder(field.direction - heading, 360) * std::min(nearness * field.strength / 100, 1.0);
        particle.velocity = towards(heading + turn) * particle.velocity.length();
    }
    particle.at = particle.at + particle.velocity * tick;
    particle.angle = type.facesTravel ? particle.velocity.heading() : particle.angle + type.spin * tick;
    particle.alpha = std::min(particle.alpha + change(type.alpha, particle.age), 1.0);
    particle.scale += change(type.scale, particle.age);
}

double Emitter::pick(Varied value) {
    return value.base + value.extra * std::uniform_real_distribution<>()(stage_.random);
}

void Emitter::draw(Frame& frame, const Transform& transform) const {
    // Named in every frame, the pictures are loaded with the room and not in the middle of the effect.
    for (const Emission& emission : settings_.emissions) {
        for (const std::string& picture : emission.type.pictures)
            frame.push_back({.content = Picture{picture}, .alpha = 0});
    }
    // A single type at least 64 wide makes the pictures of all this emitter's particles soft.
    const bool cloud =
        std::ranges::any_of(settings_.emissions, [](const Emission& e) { return e.type.size.width >= 64; });
    for (const Particle& particle : particles_) {
        const ParticleType& type = *particle.type;
        const double scale = particle.scale * settings_.scale;
        const auto component = [&](double rate) { return std::clamp(255 + rate * seconds(particle.age), 0.0, 255.0); };
        // The inner placement lifts the picture by pinY before it is turned and scaled, so that it
        // turns about the point by which it is held.
        frame.push_back(
            {Picture{.file = *particle.picture, .blend = type.blend, .soft = cloud},
             transform * Transform::placing(particle.at, particle.angle, scale, scale) *
                 Transform::placing({0, -type.pinY}),
             type.size,
             {component(type.colourRate.red), component(type.colourRate.green), component(type.colourRate.blue)},
             particle.alpha});
    }
}

}  // namespace malasuerte
