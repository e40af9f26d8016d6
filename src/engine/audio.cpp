#include "engine/audio.h"

#include "engine/files.h"

namespace glovane {

void Audio::playMusic(std::string_view name) {
    if (const auto path = files_.require(name)) device_.playMusic(*path, reporterOfDamage(name));
}

unsigned Audio::playEffect(std::string_view name, bool loop) {
    const auto path = files_.require(name);
    return path ? device_.playEffect(*path, loop, reporterOfDamage(name)) : 0;
}

std::function<void()> Audio::reporterOfDamage(std::string_view name) const {
    return [&files = files_, name = std::string(name)] { files.reportDamaged(name); };
}

}  // namespace glovane
