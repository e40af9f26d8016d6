#pragma once

#include <string>

#include "engine/java_side.h"

namespace glovane {

/// The rendering surface that an application asks its host for. Sizes are in bits.
struct ContextAttributes {
    std::string surfaceName;
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

/// What a game gives its host. The host gets it from nativeEntry (app/native_entry.h), makes the Engine and
/// calls launch; from then on it runs frames. contextAttributes names the surface the game asks for; neither
/// host here makes one to it, since the game draws only into the colour buffer (docs/embedding.md).
class Application {
public:
    virtual ~Application() = default;

    virtual ContextAttributes contextAttributes() const = 0;
    virtual bool launch() = 0;

    /// The app has left the screen, and may be ended without notice: the store is saved.
    void enterBackground();
    void enterForeground() { onForeground(); }

    static void ShowFullScreenAd() { callJava({kEngineActivity, "showInterstitialAd"}); }

private:
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}  // namespace glovane
