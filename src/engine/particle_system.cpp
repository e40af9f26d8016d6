/*
 * Emits particles and draws them from very little state. Each frame advance() adds those that have
 * fallen due and drops those past the longest life. draw() then works out place, angle, size and
 * colour directly from a particle's age and seed, with no step-by-step simulation. This needs a
 * fixed order of random draws, as the same seed has to give the same traits in every frame.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "engine/drawing.h"
#include "engine/engine.h"
#include "engine/particle_design.h"

namespace glovane {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// All there is to keep of a particle: the rest follows from its seed and age, and only when it is drawn.
struct Particle {
    // In terms of clock_, which restart() leaves running, so particles already out keep their age.
    double birth;
    std::uint32_t seed;
    // Used when the system is not grouped; a grouped one takes its present transform for all.
    Transform emitterAtBirth;
};

/// A particle's own run of chance, the same each time it is drawn.
class Traits {
public:
    explicit Traits(std::uint32_t seed) : state_(seed) {}

    // Each call uses up one number of the run, so what a trait gets depends on how many were drawn
    // before it.
    float from(ParticleDesign::Range range) {
        return std::lerp(range.low, range.high, static_cast<float>(next()) / static_cast<float>(UINT32_MAX));
    }
    // The choices must not be empty; ParticleDesigns sees to that for pictures and colours.
    const auto& oneOf(const auto& choices) { return choices[next() % choices.size()]; }

private:
    // Particles born one after another have seeds that differ by one. The steps of shifting and
    // multiplying spread that small difference over all the bits, so that neighbours do not look
    // alike.
    std::uint32_t next() {
        std::uint32_t mixed = state_ += 0x9E3779B9U;
        mixed = (mixed ^ mixed >> 16) * 0x85EBCA6BU;
        mixed = (mixed ^ mixed >> 13) * 0xC2B2AE35U;
        return mixed ^ mixed >> 16;
    }

    std::uint32_t state_;
};

struct Flight {
    Vec2 position;
    Vec2 velocity;
};

// Takes the traits by reference, so that the caller's later draws go on after these. The braces
// fix the order of x before y; as function arguments the two could be drawn either way round.
Flight flightAfter(float age, const ParticleDesign& design, Traits& traits) {
    const Vec2 start{traits.from(design.x), traits.from(design.y)};
    const float direction = traits.from(design.direction) * kRadiansPerDegree;
    const Vec2 launch = Vec2{std::cos(direction), std::sin(direction)} * traits.from(design.speed);
    const Vec2 gravity{0, -design.gravity};
    // Without drag the path is a parabola, and the formula below would divide by zero. Launched
    // upwards at 100 under a gravity of 200, a particle is 50 - 25 = 25 up after half a second,
    // with no speed left.
    if (design.drag <= 0) return {start + launch * age + gravity * (age * age / 2), launch + gravity * age};

    // With drag the velocity nears this one, and its distance from it shrinks exponentially. With
    // a drag of 2, half a second keeps exp(-1), or 0.37, of the difference. The position is the
    // integral of that velocity.
    const Vec2 terminal = gravity * (1 / design.drag);
    const float kept = std::exp(-design.drag * age);
    return {start + terminal * age + (launch - terminal) * ((1 - kept) / design.drag),
            terminal + (launch - terminal) * kept};
}

// The traits come by value, fresh from the seed. Which draws are made may depend on the design but
// not on the age, or a particle's looks would jump in mid-flight.
void drawParticle(Renderer& renderer, const ParticleDesign& design, Traits traits, float age,
                  const Transform& emitter) {
    const float life = traits.from(design.life);
    // Particles stay in the stream for its longest life, so one with a shorter life of its own is
    // skipped here. This also keeps a life of 0 out of the division.
    if (age >= life) return;
    const float share = age / life;
    const SpriteFrame& picture = traits.oneOf(design.pictures);

    Colour colour = traits.oneOf(design.colours);
    // With a fade of 0.2 a share of 0.1 gives half the alpha. A fade of 0 gives 1 at once and
    // never divides.
    const auto ramp = [](float along, float length) { return along < length ? along / length : 1; };
    colour.alpha = static_cast<std::uint8_t>(static_cast<float>(colour.alpha) * ramp(share, design.fadeIn) *
                                             ramp(1 - share, design.fadeOut));

    const Flight flight = flightAfter(age, design, traits);
    const float angle = design.followsPath
                            ? std::atan2(flight.velocity.y, flight.velocity.x)
                            : (traits.from({0, 360}) + traits.from(design.spin) * age) * kRadiansPerDegree;
    // A size of 40 with a growth of 0.5 is 30 wide at half its life; a picture 60 wide is then
    // scaled by 0.5.
    const float scaleX = traits.from(design.size) * std::lerp(1.f, design.growth, share) / picture.size.width;
    // Flutter squeezes the height by the cosine of the turn. Past 90 degrees it is negative, which
    // shows the picture mirrored, as from behind.
    const float scaleY = scaleX * std::cos(traits.from(design.flutter) * age * kRadiansPerDegree);
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    const Transform placed{cos * scaleX, sin * scaleX,      -sin * scaleY,
                           cos * scaleY, flight.position.x, flight.position.y};
    // Moves the picture's middle to the origin first, so that it turns and scales about its
    // centre.
    const Transform centred{.tx = -picture.size.width / 2, .ty = -picture.size.height / 2};
    drawPicture(renderer, picture, emitter * placed * centred, colour,
                {.blend = design.glows ? Blend::Add : Blend::Normal});
}

}  // namespace

struct ParticleSystem::Stream {
    ParticleDesign design;
    // Oldest first, even across restart(), because births only move forward on clock_. So
    // advance() can drop from the front and stop at the first that is young enough.
    std::deque<Particle> particles;
    /// When the next particle is due, in seconds of emission.
    double due = 0;
};

// The start seed is drawn from the engine, so two systems of the same file differ.
ParticleSystem::ParticleSystem(std::string_view file) : nextSeed_(engine().random().next()) {
    for (ParticleDesign& design : engine().particleDesigns().of(file))
        streams_.push_back({std::move(design)});
    everyFrame("particles", [this](float seconds) { advance(seconds); });
}

// Stands here because destroying the vector needs the whole of Stream, which the header only
// declares.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::stop() {
    isStopped_ = true;
}

void ParticleSystem::restart() {
    isStopped_ = false;
    sinceStart_ = 0;
    for (Stream& stream : streams_) stream.due = 0;
}

void ParticleSystem::setGrouped(bool grouped) {
    isGrouped_ = grouped;
}

void ParticleSystem::removeWhenFinished() {
    removesItself_ = true;
}

void ParticleSystem::advance(float seconds) {
    clock_ += seconds;
    sinceStart_ += seconds;
    const Transform emitter = toWorld();
    bool isFinished = true;
    for (auto& [design, particles, due] : streams_) {
        // Negative during the delay, which keeps due at 0 and holds back emission.
        const double emitted = sinceStart_ - design.delay;
        const double longestLife = std::max(design.life.low, design.life.high);
        // Those that a long frame would see both born and dead are never made.
        due = std::max(due, emitted - longestLife);
        // Births are spread over the frame at their exact times. At a rate of 8, a first frame of
        // 0.25 s makes two particles, already 0.25 s and 0.125 s old; the one due at 0.25 waits
        // for the next frame.
        for (; !isStopped_ && due < emitted && due < design.duration; due += 1.0 / design.rate) {
            particles.push_back({clock_ - (emitted - due), nextSeed_++, emitter});
        }
        while (!particles.empty() && clock_ - particles.front().birth >= longestLife) particles.pop_front();
        isFinished = isFinished && particles.empty() && (isStopped_ || due >= design.duration);
    }
    // A system without streams counts as finished too, so one whose file is missing goes at its
    // first frame.
    if (isFinished && removesItself_) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toTarget) {
    for (const Stream& stream : streams_) {
        for (const Particle& particle : stream.particles) {
            // The age is taken in double and only then narrowed, so it stays fine-grained however
            // long the clock has run.
            drawParticle(renderer, stream.design, Traits(particle.seed),
                         static_cast<float>(clock_ - particle.birth),
                         isGrouped_ ? toTarget : particle.emitterAtBirth);
        }
    }
}

}  // namespace glovane
