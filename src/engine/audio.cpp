/*
 * Turns names into paths for the device; a name that `require` refuses never reaches it.
 */
#include "engine/audio.h"

#include "engine/files.h"

namespace glovane {

void Audio::playMusic(std::string_view name) {
    if (const auto path = files_.require(name)) device_.playMusic(*path, files_.damageReporter(name));
}

unsigned Audio::playEffect(std::string_view name, bool loop) {
    const auto path = files_.require(name);
    return path ? device_.playEffect(*path, loop, files_.damageReporter(name)) : 0;
}

}  // namespace glovane
