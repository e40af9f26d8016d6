#include "engine/particle_system.h"

#include "engine/engine.h"

namespace glovane {

ParticleSystem::ParticleSystem(std::string_view file) {
    engine().files().require(file);
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::stop() {}
void ParticleSystem::restart() {}
void ParticleSystem::setGrouped(bool /*grouped*/) {}
void ParticleSystem::removeWhenFinished() {}
void ParticleSystem::draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) {}

}  // namespace glovane
