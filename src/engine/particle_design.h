#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/colour.h"
#include "engine/property_list.h"
#include "engine/sprite_frame.h"

namespace glovane {

/// One stream of particles. A particle file is an array of dictionaries with these fields as keys. Lengths
/// are design units, times seconds, and angles degrees anticlockwise from the right.
struct ParticleDesign {
    /// Each particle draws a value from between the two. Written as one number or an array of two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// Each particle takes one of each. Colours are written "rrggbb" or "rrggbbaa".
    std::vector<SpriteFrame> pictures;
    std::vector<Colour> colours;
    bool glows = false;

    float delay = 0;
    /// Particles a second.
    float rate = 0;
    /// For how long it emits; left out, for ever.
    float duration = 0;
    Range life;

    /// Where particles are born, from the emitter.
    Range x;
    Range y;
    Range direction;
    Range speed;
    /// How quickly the air takes a particle's speed, a second.
    float drag = 0;
    /// Downwards.
    float gravity = 0;

    /// The picture's width at birth, and the share of that it has at death.
    Range size;
    float growth = 1;
    /// The shares of its life that a particle takes to fade in and out.
    float fadeIn = 0;
    float fadeOut = 0;
    /// Degrees a second, from a random start.
    Range spin;
    /// How fast it turns over like a scrap of paper, in degrees a second.
    Range flutter;
    /// Points the picture's right side along the path, in place of spinning.
    bool followsPath = false;
};

/// The particle files of a run. Each is read once, however many emitters it feeds, and a missing or
/// malformed one is remembered as such, so that it is named once.
class ParticleDesigns {
public:
    /// The streams of a particle file; none when it is missing or malformed.
    std::vector<ParticleDesign> of(std::string_view file);

private:
    // The pictures are looked up for each emitter, so that the pages behind them are held only while it is.
    std::map<std::string, PropertyList, std::less<>> read_;
};

}  // namespace glovane
