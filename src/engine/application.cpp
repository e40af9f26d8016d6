/*
 * Saves when the game leaves the screen, after the game's own hook, so that what the hook stores
 * is included.
 */
#include "engine/application.h"

#include "engine/engine.h"

namespace glovane {

void Application::enterBackground() {
    engine().input().cancelTouch();
    onBackground();
    engine().store().flush();
    engine().store().commitBeforeLeaving();
}

}  // namespace glovane
