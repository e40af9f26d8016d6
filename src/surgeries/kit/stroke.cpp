/*
 * Builds hit tests out of small functions. A probe turns a stroke into an area, meets compares
 * that area with a fixed target, and both joins two tests. The probe runs anew for each stroke, so
 * the result follows the finger or the held node.
 */
#include "surgeries/kit/stroke.h"

namespace glovane {

Probe fingerPoint() {
    return tipPoint({});
}

Probe fingerBox(Size size) {
    return tipBox({}, size);
}

Probe tipPoint(Vec2 offset) {
    return [offset](const Stroke& stroke) { return Area(stroke.finger + offset); };
}

Probe tipBox(Vec2 offset, Size size) {
    return [offset, size](const Stroke& stroke) { return Area(Rect::around(stroke.finger + offset, size)); };
}

Probe heldBox() {
    return [](const Stroke& stroke) { return stroke.held ? Area(*stroke.held) : Area(stroke.finger); };
}

StrokeTest meets(Probe probe, Area target) {
    return [probe = std::move(probe), target](const Stroke& stroke) { return probe(stroke).meets(target); };
}

StrokeTest fingerIn(Area area) {
    return meets(fingerPoint(), area);
}

StrokeTest both(StrokeTest first, StrokeTest second) {
    return [first = std::move(first), second = std::move(second)](const Stroke& stroke) {
        // The second test is not run when the first fails, so it should not be relied on to see
        // each stroke.
        return first(stroke) && second(stroke);
    };
}

}  // namespace glovane
