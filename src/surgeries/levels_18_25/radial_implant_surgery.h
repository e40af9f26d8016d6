#pragma once

#include <array>

#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// Level 22: the shattered head of the radius is replaced by an implant, and the bone above it is pinned.
class RadialImplantSurgery : public SurgeryScene {
public:
    explicit RadialImplantSurgery(const LevelTraits& traits);

private:
    struct Peg {
        MSSprite* sprite;
        int blows = 0;
    };

    SkinIncision createFirstView();
    void createSecondView();

    // What is done between the opening and the closing of the skin, in order.
    void sawHeadOff();
    void drillSocket();
    void boreFrom(Vec2 start);
    void setPiece(int piece);
    void pushImplantHome();
    void setUpperBone();
    void hammerPegs();

    /// Set while the arm view is built, so it comes before `skin_`.
    MSSprite* mendedXray_ = nullptr;
    SkinIncision skin_;

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* radius;
        /// The near wall of the radius, which hides the drill's bit.
        MSSprite* radiusWall;
        MSSprite* brokenHead;
        MSSprite* socket;
        MSSprite* saw;
        MSSprite* drill;
        MSSprite* upperBone;
        MSSprite* sidePanel;
        /// The implant's stem, then its head.
        std::array<MSSprite*, 2> loosePieces;
        std::array<MSSprite*, 2> placedPieces;
        std::array<Peg, 2> pegs;
    } bone_{};
};

}  // namespace glovane
