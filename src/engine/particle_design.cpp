/*
 * Turns the dictionaries of a particle file into designs that the particle system can run without
 * further tests. The parsed file is kept, but the designs are built anew on each call, pictures
 * included. Limits and defaults are applied here, and streams that could not be drawn are left
 * out.
 */
#include "engine/particle_design.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/engine.h"
#include "engine/property_list.h"

namespace glovane {
namespace {

// Bounds that keep a damaged file from filling the memory.
constexpr float kHighestRate = 5000;
// Together with the rate this holds a stream to about 5000 x 10 = 50,000 living particles.
constexpr float kLongestLife = 10;

// A single number serves as the fallback for both ends, so 5 gives 5 to 5, while an array of 2 and
// 8 gives 2 to 8.
ParticleDesign::Range rangeOf(const PropertyList& value) {
    const float only = value.number();
    return {value[std::size_t{0}].number(only), value[1].number(only)};
}

Colour colourOf(const std::string& hex) {
    // A pair of digits that is absent or unreadable leaves 255, so "ff8000" becomes 255, 128, 0
    // with full alpha.
    const auto byte = [&](std::size_t at) {
        std::uint8_t value = 255;
        if (at + 2 <= hex.size()) std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        return value;
    };
    return {byte(0), byte(2), byte(4), byte(6)};
}

ParticleDesign designOf(const PropertyList& stream) {
    const auto life = rangeOf(stream["life"]);
    // Without a duration the stream gets infinity, which no emission time reaches.
    ParticleDesign design{
        .glows = stream["glows"].number() != 0,
        .delay = std::max(stream["delay"].number(), 0.f),
        .rate = std::min(stream["rate"].number(), kHighestRate),
        .duration = stream["duration"].number(std::numeric_limits<float>::infinity()),
        .life = {std::clamp(life.low, 0.f, kLongestLife), std::clamp(life.high, 0.f, kLongestLife)},
        .x = rangeOf(stream["x"]),
        .y = rangeOf(stream["y"]),
        .direction = rangeOf(stream["direction"]),
        .speed = rangeOf(stream["speed"]),
        .drag = stream["drag"].number(),
        .gravity = stream["gravity"].number(),
        .size = rangeOf(stream["size"]),
        .growth = stream["growth"].number(1),
        .fadeIn = stream["fadeIn"].number(),
        .fadeOut = stream["fadeOut"].number(),
        .spin = rangeOf(stream["spin"]),
        .flutter = rangeOf(stream["flutter"]),
        .followsPath = stream["followsPath"].number() != 0,
    };
    for (std::size_t i = 0; !stream["pictures"][i].isMissing(); ++i) {
        design.pictures.push_back(engine().pictures().find(stream["pictures"][i].text()));
    }
    for (std::size_t i = 0; !stream["colours"][i].isMissing(); ++i) {
        design.colours.push_back(colourOf(stream["colours"][i].text()));
    }
    // A particle picks its colour by a remainder over the number of colours, so the list must not
    // be empty.
    if (design.colours.empty()) design.colours.push_back(kWhite);
    return design;
}

}  // namespace

std::vector<ParticleDesign> ParticleDesigns::of(std::string_view file) {
    auto known = read_.find(file);
    // Whatever load() returns is stored, so a file that failed is not read again either.
    if (known == read_.end()) known = read_.emplace(file, PropertyList::load(file)).first;
    const PropertyList& streams = known->second;
    std::vector<ParticleDesign> designs;
    for (std::size_t i = 0; !streams[i].isMissing(); ++i) {
        ParticleDesign design = designOf(streams[i]);
        // The emitter divides by the rate and picks among the pictures by remainder, so neither
        // may be zero in number.
        if (design.rate > 0 && !design.pictures.empty()) designs.push_back(std::move(design));
    }
    return designs;
}

}  // namespace glovane
