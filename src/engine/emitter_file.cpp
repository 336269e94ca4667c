/*
 * Turns the XML of an emitter description into an EmitterFile, or into a message about what is
 * wrong with it. The Reader fills the fields in place and notes the first bad number instead of
 * stopping; the parser looks at that note before it checks the texture and the values that must be
 * positive. Numbers that the XML leaves out keep their defaults.
 */
#include "engine/emitter_file.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/numbers.h"

namespace malasuerte {
namespace {

/// Reads the settings, each an element with numeric attributes, and remembers the first that is unusable.
struct Reader {
    pugi::xml_node root;
    std::string problem;

    void read(double& value, const char* element, const char* attribute = "value") {
        constexpr double largest = 1e4;
        const pugi::xml_attribute found = root.child(element).attribute(attribute);
        // An absent element or attribute is no problem here: pugixml answers with an empty handle,
        // and the value stays as it was.
        if (!found) return;
        const auto number = parseNumber(found.value());
        // The comparison also turns away NaN, and the bound keeps the later cast of maxParticles
        // to int in range.
        if (number && std::abs(*number) <= largest) {
            value = *number;
        } else if (problem.empty()) {
            problem = std::string(element) + " has no usable " + attribute;
        }
    }

    void read(Point& point, const char* element) {
        read(point.x, element, "x");
        read(point.y, element, "y");
    }

    void read(EmitterFile::Rgba& colour, const char* element) {
        const std::array names{"red", "green", "blue", "alpha"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            read(colour[i], element, names[i]);
            colour[i] = std::clamp(colour[i], 0.0, 1.0);
        }
    }
};

}  // namespace

std::variant<EmitterFile, std::string> parseEmitterFile(std::string_view xml) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) return parsed.description();
    Reader reader{document.child("particleEmitterConfig")};
    if (!reader.root) return "no particleEmitterConfig";

    EmitterFile file{.texture = reader.root.child("texture").attribute("name").value()};
    double maxParticles = 0;
    double destination = 0;
    // The pairs hold references, so reading through the table writes straight into the two locals
    // and into file.
    const std::pair<double&, const char*> numbers[] = {
        {maxParticles, "maxParticles"},
        {destination, "blendFuncDestination"},
        {file.duration, "duration"},
        {file.lifespan, "particleLifeSpan"},
        {file.lifespanVariance, "particleLifespanVariance"},
        {file.speed, "speed"},
        {file.speedVariance, "speedVariance"},
        {file.angle, "angle"},
        {file.angleVariance, "angleVariance"},
        {file.tangentialAcceleration, "tangentialAcceleration"},
        {file.tangentialVariance, "tangentialAccelVariance"},
        {file.startSize, "startParticleSize"},
        {file.startSizeVariance, "startParticleSizeVariance"},
        {file.finishSize, "finishParticleSize"},
        {file.finishSizeVariance, "finishParticleSizeVariance"},
        {file.startRotation, "rotationStart"},
        {file.startRotationVariance, "rotationStartVariance"},
        {file.finishRotation, "rotationEnd"},
        {file.finishRotationVariance, "rotationEndVariance"},
    };
    for (const auto& [value, element] : numbers) reader.read(value, element);
    reader.read(file.positionVariance, "sourcePositionVariance");
    reader.read(file.gravity, "gravity");
    reader.read(file.startColour, "startColor");
    reader.read(file.finishColour, "finishColor");
    file.maxParticles = static_cast<int>(maxParticles);
    file.blend = destination == 1 ? Blend::Add : Blend::Normal;

    if (!reader.problem.empty()) return reader.problem;
    // The test looks at the text alone, so a name with two dots in a row, such as a..b.png, is
    // refused as well.
    if (file.texture.empty() || file.texture.starts_with('/') || file.texture.find("..") != std::string::npos) {
        return "the texture must be a picture of the game";
    }
    // The cast cut off the fraction, so 0.9 particles arrive here as 0. The lower bound on the
    // lifespan matters to FileEmitter::step, which divides by it: a zero would make the number of
    // due births infinite and its loop endless.
    if (file.maxParticles < 1 || file.lifespan < 0.01) return "maxParticles and particleLifeSpan must be positive";
    return file;
}

}  // namespace malasuerte
