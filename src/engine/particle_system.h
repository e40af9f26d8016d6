#pragma once

#include <cstdint>

#include "engine/node.h"

namespace glovane {

/// An emitter described by a property-list file. It starts emitting at once; a missing file emits nothing.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);
    ~ParticleSystem() override;

    /// Stops emitting; the particles already out play on.
    void stop();
    /// Starts again from the beginning.
    void restart();
    /// Whether emitted particles move along with the emitter instead of staying where they were born.
    void setGrouped(bool grouped);
    /// Makes the system remove itself once its emission has ended and its last particle has died.
    void removeWhenFinished();

    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    struct Stream;

    void advance(float seconds);

    std::vector<Stream> streams_;
    /// Seconds since the system was made, and since it was last started.
    double clock_ = 0;
    double sinceStart_ = 0;
    std::uint32_t nextSeed_;
    bool isStopped_ = false;
    bool isGrouped_ = false;
    bool removesItself_ = false;
};

}  // namespace glovane
