/*
 * Answers questions about a scene by walking its tree of nodes. The progress bar and the pictures
 * are judged by the same test, whyNotDrawn, so the functions agree on what counts as shown. The
 * walk takes a node before its children, and where several nodes match, barReading and
 * placeOfPicture keep the last one.
 */
#include "replay/inspection.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeinfo>

#include "engine/engine.h"
#include "engine/label.h"
#include "engine/progress_timer.h"

namespace glovane {
namespace {

constexpr std::string_view kProgressLabel = "progress label";

template <class Visitor>
void visitTree(const Node& node, const Visitor& visit) {
    visit(node);
    for (const auto& child : node.children()) visitTree(*child, visit);
}

/// Empty for a node that is drawn on screen.
std::string whyNotDrawn(const Node& node) {
    // Hiding or flattening a node does the same to all below it, so the whole chain of parents is
    // checked. Opacity is read from the node alone.
    for (const Node* link = &node; link; link = link->parent()) {
        const std::string_view which = link == &node ? "it" : "a node above it";
        if (!link->isVisible()) return fmt::format("{} is not visible", which);
        if (link->toParent().isFlat()) return fmt::format("{} has scale 0", which);
    }
    if (node.opacity() == 0) return "it has opacity 0";
    const auto* timer = dynamic_cast<const ProgressTimer*>(&node);
    if (timer && timer->percentage() == 0) return "it is at 0%";

    const Size window = engine().windowSize();
    const Rect box = node.toWorld().hull({0, 0, node.contentSize().width, node.contentSize().height});
    // A box that only touches the window's edge is off screen: 50 wide at x = -50 its right side
    // is 0 and it fails, at -49 it passes.
    if (box.right() > 0 && box.x < window.width && box.top() > 0 && box.y < window.height) return {};
    return fmt::format("it is off screen, at {:.0f} {:.0f}", box.centre().x, box.centre().y);
}

}  // namespace

const std::string& classOf(const Node& node) {
    // Each type is demangled once. Map entries do not move, so the returned references stay valid
    // as more types are added.
    static std::map<const std::type_info*, std::string> names;
    std::string& name = names[&typeid(node)];
    if (name.empty()) {
        // The demangler allocates its result with malloc, so it must be released with free.
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
        name = full.get();
        // "glovane::Label" becomes "Label". Without a colon, npos + 1 wraps to 0 and nothing is
        // erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

// Takes the first direct child that is a Layer, or the scene itself when there is none, so callers
// always get a node to search.
const Node& mainLayerOf(const Scene& scene) {
    for (const auto& child : scene.children()) {
        if (dynamic_cast<const Layer*>(child.get())) return *child;
    }
    return scene;
}

// Looks only at the main layer's direct children, of which the last match wins. The view points
// into classOf's lasting names, so it may be kept.
std::string_view popupOver(const Scene& scene) {
    std::string_view topmost = "none";
    for (const auto& child : mainLayerOf(scene).children()) {
        const std::string& name = classOf(*child);
        if (name == kLevelCompletePopup || name.ends_with("Popup")) topmost = name;
    }
    return topmost;
}

std::string barReading(const Scene& scene) {
    std::string reading = "hidden";
    visitTree(scene, [&](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && label->name() == kProgressLabel && whyNotDrawn(node).empty()) reading = label->text();
    });
    return reading;
}

std::string whyNotShown(const Scene& scene, std::string_view picture) {
    std::string reason = "no sprite has that picture";
    visitTree(scene, [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        // An empty reason means that a drawn sprite was found, and later hidden ones must not
        // overwrite it. If none is drawn, the last one's reason stands.
        if (sprite && sprite->frame().name == picture && !reason.empty()) reason = whyNotDrawn(node);
    });
    return reason;
}

std::optional<Vec2> placeOfPicture(const Scene& scene, std::string_view picture) {
    const Size window = engine().windowSize();
    std::optional<Vec2> place;
    visitTree(scene, [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (!sprite || sprite->frame().name != picture || !whyNotDrawn(node).empty()) return;
        const Vec2 middle = node.toWorldSpace(node.contentSize().centre());
        // A sprite partly in view can have its middle outside the window; clamping moves x = -20
        // to 0, where a finger can reach.
        place = {std::clamp(middle.x, 0.f, window.width), std::clamp(middle.y, 0.f, window.height)};
    });
    return place;
}

}  // namespace glovane
