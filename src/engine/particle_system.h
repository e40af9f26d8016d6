#pragma once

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
};

}  // namespace glovane
