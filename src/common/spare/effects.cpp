/*
 * Animates taps and popups, fits sprites to a square and makes actions for draw order and sound.
 * The animations are started on the node by the call itself, while the action makers return
 * recipes that wait for a node to run them.
 */
#include "common/spare/effects.h"

#include "engine/actions.h"
#include "engine/engine.h"

namespace glovane {
namespace {

// The call-back keeps only the pointer, so the sound's name must outlive the wait, as a string
// literal does.
void popUp(Node& node, float wait, float scale, const char* sound) {
    node.setScale(0);
    node.run({delay(wait), call([sound] { engine().audio().playEffect(sound); }),
              easeBounceInOut(scaleTo(0.2f, scale))});
}

/// Sounds for as long as it lives.
class PlayingEffect {
public:
    PlayingEffect(std::string_view file, bool loop) : id_(engine().audio().playEffect(file, loop)) {}
    // A copy would stop the same effect a second time.
    PlayingEffect(const PlayingEffect&) = delete;
    PlayingEffect& operator=(const PlayingEffect&) = delete;
    ~PlayingEffect() { engine().audio().stopEffect(id_); }

private:
    unsigned id_;
};

}  // namespace

void TapEffect(Node& node, float scaleX, float scaleY) {
    if (node.isRunningActions()) return;
    node.run({scaleTo(0.1f, scaleX * 1.1f, scaleY * 0.9f), scaleTo(0.1f, scaleX * 0.9f, scaleY * 1.1f),
              scaleTo(0.1f, scaleX, scaleY)});
}

void PopupItemEffect(Node& node, float wait, float scale) {
    popUp(node, wait, scale, "ui popup blink.mp3");
}

void PopupStarEffect(Node& node, float wait, float scale) {
    popUp(node, wait, scale, "3 star add in level complete.mp3");
}

// A wide sprite is fitted by width: 200 by 100 into 100 gives 0.5. Otherwise the height gets 15
// less: 100 by 200 gives 85 / 200 = 0.425. An empty sprite gives 1, which avoids dividing by zero.
float getAdjustScale1(const Sprite& sprite, float size) {
    const auto [width, height] = sprite.contentSize();
    if (width > height) return size / width;
    return height > 0 ? (size - 15) / height : 1;
}

void AdjustScale1(MSSprite& sprite, float size) {
    sprite.setScale(getAdjustScale1(sprite, size));
}

Action ZorderGlobal(unsigned z) {
    return instant([z](Node& node) { node.setGlobalZOrder(static_cast<float>(z)); });
}

// Each run starts its own effect and owns it, so dropping the run stops the sound. The shared
// pointer is there because std::function needs a copyable closure and PlayingEffect cannot be
// copied.
Action SoundAction(std::string file, float seconds, bool loop) {
    return {toTicks(seconds), [file = std::move(file), loop](Node&) -> Action::Run {
                return [effect = std::make_shared<PlayingEffect>(file, loop)](const Action::Moment&) {};
            }};
}

}  // namespace glovane
