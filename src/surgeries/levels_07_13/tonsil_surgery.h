#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 7: each tonsil is drawn out, cut free and carried off, and its stump sealed; then the throat is
/// rinsed.
class TonsilSurgery : public SurgeryScene {
public:
    explicit TonsilSurgery(const LevelTraits& traits);

private:
    enum PanelSlot { kScissors, kCautery, kForceps, kWaterPipe, kSuction };

    struct Side {
        bool isLeft = false;
        MSSprite* tonsil = nullptr;
        MSSprite* stump = nullptr;
        MSSprite* cut = nullptr;
        MSSprite* scissors = nullptr;
        /// Where the stump bleeds.
        std::vector<MSSprite*> dots;

        /// A way towards the middle of the throat, and on past it.
        Vec2 inwards(float distance) const { return {isLeft ? distance : -distance, 0}; }
    };

    void createFirstView();

    // The operation, in order: these for the left side and then for the right...
    void drawTonsilOut();
    void cutAlongRoot();
    void gripTonsil();
    void pullTonsilLoose();
    void carryTonsilOff();
    void sealStump();
    // ...and these once.
    void rinseThroat();
    void drainThroat();

    /// The scissors are brought to the tonsil and tapped. `then` follows once both have moved that far.
    void snip(float distance, std::optional<Vec2> sparkle, Callback then);
    StrokeTest scissorsReachTonsil() const;
    Hint snipHint() const;

    Side left_{.isLeft = true};
    Side right_;
    const Side* side_ = &left_;
    ToolPanel* panel_ = nullptr;
    MSSprite* water_ = nullptr;
    MSSprite* foreground_ = nullptr;
    EraseSurface* surface_ = nullptr;
    Stroke cauteryMove_;
};

}  // namespace glovane
