/*
 * Owns the application in a function-local static; another call destroys the earlier object, so
 * references to it must not be kept.
 */
#include "app/native_entry.h"

#include <memory>

#include "app/game_application.h"
#include "engine/log.h"

namespace glovane {

Application& nativeEntry() {
    static std::unique_ptr<Application> application;
    logDebug("main: nativeStart");
    application = std::make_unique<GameApplication>();
    return *application;
}

}  // namespace glovane
