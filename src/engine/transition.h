#pragma once

#include <memory>

namespace glovane {

class Renderer;
class Scene;
class Texture;

/// How one scene gives way to the next.
struct Transition {
    enum class Kind {
        None,
        Fade,          ///< Through black.
        CircularFade,  ///< The new scene opens in a growing circle.
    };

    Kind kind = Kind::None;
    float seconds = 0;

    static Transition fade(float seconds) { return {Kind::Fade, seconds}; }
    static Transition circularFade(float seconds) { return {Kind::CircularFade, seconds}; }
};

/// Draws a transition that has come `share` of its way into the window, using `scratch` as a spare canvas.
void drawTransition(Renderer& renderer, Transition::Kind kind, float share, Scene& outgoing, Scene& incoming,
                    const std::shared_ptr<Texture>& scratch);

}  // namespace glovane
