#pragma once

#include <optional>

#include "surgeries/operation.h"

namespace glovane {

/// Level 9: three pieces of glass are lifted out of a cut hand, which is then wiped, stitched and dressed.
class GlassRemovalSurgery : public SurgeryScene {
public:
    explicit GlassRemovalSurgery(const LevelTraits& traits);

private:
    /// A piece of glass shows in one of three places.
    struct Piece {
        MSSprite* inWound = nullptr;
        /// A child of the cursor, made at each pick of the scissors.
        MSSprite* inScissors = nullptr;
        MSSprite* onPlate = nullptr;
    };

    void createFirstView();

    // The operation, in order.
    void removeGlass();
    void takePlateAway();
    void wipeWound();
    void stitchWound();
    void bandageWound();

    // The scissors' work.
    void assembleScissors();
    void pointAtGlass();
    void gripGlassAt(const Area& jaws);
    void layOnPlate(int piece);
    void dropBackIntoWound();

    ToolPanel* panel_ = nullptr;
    MSSprite* blood_ = nullptr;
    MSSprite* wound_ = nullptr;
    /// The near edge of the wound, which the glass sticks out from behind.
    MSSprite* woundCover_ = nullptr;
    MSSprite* plate_ = nullptr;
    MSSprite* secondBlade_ = nullptr;
    std::vector<Piece> pieces_;
    std::optional<int> grippedPiece_;
};

}  // namespace glovane
