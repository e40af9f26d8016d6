/*
 * Takes the window's size once, when the layer is made.
 */
#include "engine/layer.h"

#include "engine/engine.h"

namespace glovane {

Layer::Layer() {
    setContentSize(engine().windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

}  // namespace glovane
